#include "AppStartup.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtQml/private/qqmlmetatype_p.h>
#include <gtest/gtest.h>

namespace {

// The types start-up registers, as "import name/type name": ours are the ones outside Qt's own
// modules.
QMap<QString, const QMetaObject *> registeredTypes()
{
    AppStartup::registerQmlTypes();
    QMap<QString, const QMetaObject *> types;
    for (const QQmlType &type : QQmlMetaType::qmlAllTypes()) {
        const QString module = type.module();
        if (!module.startsWith(QLatin1String("Qt")) && type.metaObject())
            types.insert(module + u'/' + type.elementName(), type.metaObject());
    }
    return types;
}

// The classes qmllint's type information exports, by "import name/type name".
QMap<QString, QString> typeInformation()
{
    QMap<QString, QString> classes;
    const QRegularExpression component(
        QStringLiteral("name: \"(\\w+)\"[^{}]*exports: \\[\"([\\w.]+/\\w+) 1\\.0\"\\]"));
    const QDir dir(QStringLiteral(ZEM_QML_TYPEINFO_DIR));
    for (const QString &module : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (module.startsWith(QLatin1String("Qt")))
            continue; // Qt's own, corrected copies
        const QDir moduleDir(dir.filePath(module));
        for (const QString &name : moduleDir.entryList({QStringLiteral("*.qmltypes")}, QDir::Files)) {
            QFile file(moduleDir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &m : component.globalMatch(text))
                classes.insert(m.captured(2), m.captured(1));
        }
    }
    return classes;
}

} // namespace

// qmllint knows exactly the types start-up registers: every registered type has type information
// for its class under its import name, and every type information is of a registered type or of
// the base class of one (the menus' DeviceMenuBase).
TEST(QmlTypeRegistration, QmllintsTypeInformationMatchesWhatStartUpRegisters)
{
    const QMap<QString, const QMetaObject *> registered = registeredTypes();
    const QMap<QString, QString> described = typeInformation();
    ASSERT_GT(registered.size(), 30);

    QSet<QString> bases;
    for (auto it = registered.cbegin(); it != registered.cend(); ++it) {
        EXPECT_EQ(described.value(it.key()), QString::fromLatin1(it.value()->className()))
            << it.key().toStdString() << ": a row in qml/typeinfo/CMakeLists.txt gives its header";
        for (const QMetaObject *base = it.value()->superClass(); base; base = base->superClass())
            bases.insert(QString::fromLatin1(base->className()));
    }
    for (auto it = described.cbegin(); it != described.cend(); ++it) {
        EXPECT_TRUE(registered.contains(it.key()) || bases.contains(it.value()))
            << it.key().toStdString() << " has type information but start-up does not register it";
    }
}
