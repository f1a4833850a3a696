#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>
#include <private/qqmlmetatype_p.h>

// The engine takes a document from the compiled module only when a compiled unit is registered
// for its exact URL; a file missing from the module would be compiled at run time, unchecked.
TEST(QmlModule, EveryQmlAndJsFileIsCompiledAtTheUrlTheAppLoads)
{
    const QDir sourceDir(QStringLiteral(ZEM_QML_SOURCE_DIR));
    QDirIterator it(sourceDir.path(), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList seen;
    while (it.hasNext()) {
        const QString relative = sourceDir.relativeFilePath(it.next());
        seen.append(relative);
        const QUrl url(QStringLiteral("qrc:/qml/") + relative);
        auto status = QQmlMetaType::CachedUnitLookupError::NoError;
        EXPECT_NE(QQmlMetaType::findCachedCompilationUnit(url, &status), nullptr)
            << url.toString().toStdString() << " has no compiled unit";
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/qml/") + relative)) << relative.toStdString();
    }
    EXPECT_TRUE(seen.contains(QStringLiteral("main.qml")));
}

TEST(QmlModule, ADocumentOutsideTheModuleHasNoCompiledUnit)
{
    auto status = QQmlMetaType::CachedUnitLookupError::NoError;
    EXPECT_EQ(QQmlMetaType::findCachedCompilationUnit(QUrl(QStringLiteral("qrc:/qml/no_such_page.qml")),
                                                      &status),
              nullptr);
    EXPECT_EQ(status, QQmlMetaType::CachedUnitLookupError::NoUnitFound);
}
