/*
 * Picks free names for placed objects, converts joint communication settings between a record and
 * the dialog, and checks numbers typed there. Both directions of the conversion walk
 * commuFields(), read through field() and normalise through dialogValue(), so they share one set
 * of fields and defaults; only the match flag is handled apart, because the dialog holds it
 * inverted as an index. commuNumber() stands alone: it judges typed text and stores nothing.
 */
#include "WorkspaceRules.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QJSValue>
#include <QRegularExpression>
#include <QSet>

#include <limits>

namespace {

// Map or object alike: a JS object arrives as a map or a QJSValue, a list row as a QObject.
QVariant field(const QVariant &from, const QString &name)
{
    // Unwrapping comes first, and the result goes through the same tests again, since a script
    // value may hold either an object or a map.
    if (from.metaType() == QMetaType::fromType<QJSValue>())
        return field(from.value<QJSValue>().toVariant(), name);
    if (QObject *object = from.value<QObject *>())
        return object->property(name.toLatin1().constData());
    // A missing key gives an invalid QVariant, as an unknown property does above; callers rely on
    // that to notice absent fields.
    return from.toMap().value(name);
}

// The placed-object record's defaults of the fields the dialog edits.
const QVariantMap &recordDefaults()
{
    // Needs an entry for every name in commuFields(); without one, a missing value would reach the
    // dialog or the record as an invalid QVariant.
    static const QVariantMap defaults = {
        {QStringLiteral("deviceIndex"), 0},        {QStringLiteral("canType"), 0},
        {QStringLiteral("canIndex"), 0},           {QStringLiteral("baudRate"), 1000},
        {QStringLiteral("appId"), 1},              {QStringLiteral("connectType"), 0},
        {QStringLiteral("devType"), 1},            {QStringLiteral("cycleTime"), 1000000},
        {QStringLiteral("masterIndex"), 0},        {QStringLiteral("slvId"), 0},
        {QStringLiteral("remote_target"), QString()}, {QStringLiteral("remote_target_ip"), QString()},
        {QStringLiteral("remote_local_ip"), QString()}, {QStringLiteral("remote_target_port"), 0},
        {QStringLiteral("remote_local_port"), 0}};
    return defaults;
}

// A text field not named here would be read as a number, and text that is no number would be
// replaced by the default.
bool isTextField(const QString &name)
{
    return name == QLatin1String("remote_target") || name == QLatin1String("remote_target_ip")
           || name == QLatin1String("remote_local_ip");
}

// A record value as the dialog's property takes it: text or a whole number; what is neither
// (a missing field, a null) is the default.
QVariant dialogValue(const QString &name, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return recordDefaults().value(name);
    if (isTextField(name))
        return v.toString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    // d != d holds only for NaN, which would slip through both range comparisons. The range must
    // be checked before the cast, because converting a double outside int is undefined.
    if (!ok || d != d || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return recordDefaults().value(name);
    // Fractions are cut toward zero: 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<int>(d);
}

} // namespace

WorkspaceRules::WorkspaceRules(QObject *parent) : QObject(parent) {}

QString WorkspaceRules::uniqueName(const QString &base, const QStringList &taken)
{
    const QSet<QString> names(taken.cbegin(), taken.cend());
    if (!names.contains(base))
        return base;
    // Takes the lowest free number: with arm and arm_3 taken, arm gives arm_2. A suffix already in
    // base is not counted up, so a taken arm_2 gives arm_2_2.
    int n = 2;
    while (names.contains(base + QLatin1Char('_') + QString::number(n)))
        ++n;
    return base + QLatin1Char('_') + QString::number(n);
}

QString WorkspaceRules::uniqueName(const QString &base, QObject *listModel) const
{
    // A null pointer or an object that is no item model casts to null, for which namesOf() returns
    // no names, so base comes back unchanged.
    return uniqueName(base, namesOf(qobject_cast<QAbstractItemModel *>(listModel)));
}

QString WorkspaceRules::cleanName(const QString &raw)
{
    static const QRegularExpression notAllowed(QStringLiteral("[^A-Za-z0-9_-]"));
    // Characters are dropped, not replaced: "arm 1" becomes "arm1". The result may be empty, and
    // two different inputs may end up equal.
    return QString(raw).remove(notAllowed);
}

QStringList WorkspaceRules::namesOf(const QAbstractItemModel *model)
{
    QStringList names;
    if (!model)
        return names;
    // Looks the role up backwards, from name to number; -1 means the model has no such role.
    const int role = model->roleNames().key(QByteArrayLiteral("name"), -1);
    if (role < 0)
        return names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->data(model->index(row, 0), role).toString();
    return names;
}

const QStringList &WorkspaceRules::commuFields()
{
    static const QStringList fields = {
        QStringLiteral("deviceIndex"),      QStringLiteral("canType"),         QStringLiteral("canIndex"),
        QStringLiteral("baudRate"),         QStringLiteral("appId"),           QStringLiteral("connectType"),
        QStringLiteral("devType"),          QStringLiteral("cycleTime"),       QStringLiteral("masterIndex"),
        QStringLiteral("slvId"),            QStringLiteral("remote_target"),   QStringLiteral("remote_target_ip"),
        QStringLiteral("remote_local_ip"),  QStringLiteral("remote_target_port"),
        QStringLiteral("remote_local_port")};
    return fields;
}

QVariantMap WorkspaceRules::commuDialogValues(const QVariant &record)
{
    QVariantMap values;
    for (const QString &name : commuFields())
        values.insert(name, dialogValue(name, field(record, name)));
    // A record without isMatch reads as false, so the switch shows 1, off.
    values.insert(QStringLiteral("matchSwitchIndex"), field(record, QStringLiteral("isMatch")).toBool() ? 0 : 1);
    return values;
}

// The map holds just the dialog's fields and isMatch, so it has to be merged into the record;
// replacing the record with it would lose the name and pose.
QVariantMap WorkspaceRules::commuRecordFields(const QVariant &dialog)
{
    QVariantMap fields;
    for (const QString &name : commuFields())
        fields.insert(name, dialogValue(name, field(dialog, name)));
    const QVariant match = field(dialog, QStringLiteral("matchSwitchIndex"));
    // The validity tests come first because a missing value converts to 0, which would read as
    // switched on.
    fields.insert(QStringLiteral("isMatch"), match.isValid() && !match.isNull() && match.toInt() == 0);
    return fields;
}

QVariantMap WorkspaceRules::commuNumber(const QString &field, const QString &text, int devType)
{
    struct Range {
        const char *title;
        qint64 min;
        qint64 max;
    };
    constexpr qint64 intMin = std::numeric_limits<int>::min();
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    // The macro only marks the title for translation; tr() below looks it up, so the context must
    // equal the class name. This initial range serves deviceIndex.
    Range range{QT_TRANSLATE_NOOP("WorkspaceRules", "设备号"), intMin, intMax};
    if (field == QLatin1String("canIndex"))
        range = {QT_TRANSLATE_NOOP("WorkspaceRules", "通道选择"), intMin, intMax};
    else if (field == QLatin1String("appId"))
        range = {"CAN ID", 1, 127}; // the module's node id: seven bits, 0 is no module
    else if (field == QLatin1String("slvId"))
        range = {QT_TRANSLATE_NOOP("WorkspaceRules", "从站地址"), 0, devType == 0 ? 40 : 127};
    else if (field != QLatin1String("deviceIndex"))
        return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), tr("未知的通信参数 %1").arg(field)}};

    const QString title = tr(range.title);
    // Ten digits are enough for any int and still fit qint64, so the conversion cannot overflow. A
    // plus sign, a fraction or an empty text does not match.
    static const QRegularExpression whole(QStringLiteral("^-?\\d{1,10}$"));
    const QString typed = text.trimmed();
    bool ok = whole.match(typed).hasMatch();
    const qint64 value = ok ? typed.toLongLong(&ok) : 0;
    // Catches what has ten digits but exceeds int, such as 3000000000.
    if (!ok || value < intMin || value > intMax)
        return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), tr("%1须为整数").arg(title)}};
    // For slvId, 50 is refused when devType is 0 (0 to 40) and accepted for other kinds (0 to
    // 127).
    if (value < range.min || value > range.max)
        return {{QStringLiteral("ok"), false},
                {QStringLiteral("error"), tr("%1须在 %2 到 %3 之间").arg(title).arg(range.min).arg(range.max)}};
    return {{QStringLiteral("ok"), true}, {QStringLiteral("value"), static_cast<int>(value)}};
}
