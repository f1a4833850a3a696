/*
 * Builds the ordered list of row maps for a joint's parameter tree. rows() settles the speed
 * record, wraps the reply in a RowList and hands it to one of two tables, one for the own protocol
 * and one for CANopen. The order of the edit(), text() and add() calls is the order of the rows,
 * and each group's rows are appended in one unbroken run. The own-protocol table leaves out
 * optional rows whose value was never read; the CANopen table does not look at the values. The
 * host decides on the rows for bit rate, CAN id, serial number and model, and on where the
 * versions stand.
 */
#include "JointParameterRows.h"

#include "MotorTypeHelper.h"

#include <QCoreApplication>

namespace {

using P = MotorTypeHelper;

// Compared with reply values and never translated: it has to stay the exact text the reply uses
// for a value never read, or has() would let those rows through.
const QString kNone = QStringLiteral("无");

// Groups and titles are marked here, spelled out so lupdate sees them, and translated by the
// tree in this context.

class RowList
{
public:
    // Keeps a reference to the map, so the map must outlive this object; rows() meets this by
    // wrapping its own parameter.
    explicit RowList(const QVariantMap &object) : m_object(object) {}

    // Decides whether an optional row appears. A member missing from the reply and one holding the
    // "无" text both give false; "0" and even an empty string count as read.
    bool has(const char *member) const
    {
        const auto it = m_object.constFind(QLatin1String(member));
        return it != m_object.constEnd() && it->toString() != kNone;
    }
    // A missing member gives an invalid QVariant, which add() turns into an empty text.
    QVariant value(const char *member) const { return m_object.value(QLatin1String(member)); }

    // An editable row whose value comes from the reply under the same member name the row carries.
    // It does not ask has(): without a check by the caller, a value never read appears as "无" in
    // the field.
    void edit(const char *group, const char *icon, const char *title, int setType, int getType, const char *member,
              const QString &validator, const QString &prompt)
    {
        add(group, icon, title, setType, getType, QLatin1String(member), QStringLiteral("textField"), value(member),
            validator, prompt);
    }
    // A read-only row. Its get type also fills setType, the validator stays empty and the shown
    // text is repeated as the prompt. The caller passes the value separately, so it may come from
    // somewhere other than the reply.
    void text(const char *group, const char *icon, const char *title, int getType, const QString &member,
              const QVariant &shown)
    {
        add(group, icon, title, getType, getType, member, QStringLiteral("text"), shown, QString(), shown.toString());
    }
    // Every row ends here, so all of them carry the same ten keys. Groups and titles are decoded
    // as UTF-8 because they are Chinese source texts; icon keys are read as Latin-1 and must stay
    // ASCII. The value is flattened to text: an int 5 becomes "5".
    void add(const char *group, const char *icon, const char *title, int setType, int getType, const QString &member,
             const QString &kind, const QVariant &value, const QString &validator, const QString &prompt)
    {
        m_rows.append(QVariantMap{{"group", QString::fromUtf8(group)}, {"iconKey", QLatin1String(icon)},
                                  {"title", QString::fromUtf8(title)}, {"setType", setType}, {"getType", getType},
                                  {"member", member}, {"kind", kind}, {"value", value.toString()},
                                  {"validator", validator}, {"prompt", prompt}});
    }
    // Moves the list out, so it is to be called once, after the last row was added.
    QVariantList take() { return std::move(m_rows); }

private:
    const QVariantMap &m_object;
    QVariantList m_rows;
};

constexpr const char *kPid = "treeGroupIconPid";
constexpr const char *kTemp = "treeGroupIconTemp";
constexpr const char *kVolt = "treeGroupIconVoltage";
constexpr const char *kAccel = "treeGroupIconAccel";
constexpr const char *kCurrent = "treeGroupIconCurrent";
constexpr const char *kSpeed = "treeGroupIconSpeed";
constexpr const char *kPosition = "treeGroupIconPosition";
constexpr const char *kTorque = "treeGroupIconTorque";
constexpr const char *kBaud = "treeGroupIconBaudRate";
constexpr const char *kBasic = "treeGroupIconBasic";

// The largest 32-bit signed value in both directions. This is only the prompt; the rows that use
// it name "yi10" as their validator.
const QString kPositionRange = QStringLiteral("+/-2147483647");

// Opens the basic group for either host, after the parameter groups. The values come from the
// host's arguments and not from the reply, even for the row whose member is GET_CAN_ID. Any host
// other than PageHost takes the second branch.
void hostRowsBeforeBasic(RowList &r, int host, int canId, int baudRate)
{
    if (host == JointParameterRows::PageHost) {
        // The bit rate forms a group of its own ahead of the basic one. It has an empty member, so
        // no member name leads to this row, and the set type stands in both type fields.
        r.add(QT_TRANSLATE_NOOP("JointParameterRows", "波特率"), kBaud, QT_TRANSLATE_NOOP("JointParameterRows", "波特率"), P::SET_BAUD_RATE, P::SET_BAUD_RATE, QString(),
              QStringLiteral("comboBox"), baudRate, QStringLiteral("yi10"), QString());
        r.add(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "CAN ID"), P::SET_CAN_ID, P::SET_CAN_ID, QStringLiteral("GET_CAN_ID"),
              QStringLiteral("textField"), canId, QStringLiteral("canid"), QStringLiteral("1-127"));
    } else {
        // Differs from the page's row only in the get type: -1 here, SET_CAN_ID there.
        r.add(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "CAN ID"), P::SET_CAN_ID, -1, QStringLiteral("GET_CAN_ID"),
              QStringLiteral("textField"), canId, QStringLiteral("canid"), QStringLiteral("1-127"));
    }
}

// The table for the own protocol. Rows without a condition are always listed; the others depend on
// what the reply holds. With an empty reply the page gets 19 rows: 4 PID, 2 acceleration, 3
// current, 2 speed, 4 position, the bit rate, the CAN id, the software version and the command
// mode.
void ownProtocolRows(RowList &r, const QVariantMap &object, const QVariantMap &record, int host, int canId,
                     int baudRate, const QString &sn)
{
    // A module with piecewise gains has no single speed-loop pair to edit, so both speed rows are
    // left out for it; the position rows stay.
    const bool piecewise = JointParameterRows::hasPiecewisePid(object);
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "位置环比例"), P::SET_POSITION_KP, P::GET_POSITION_KP, "GET_POSITION_KP", "number50", "0~10000");
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "位置环微分"), P::SET_POSITION_KD, P::GET_POSITION_KD, "GET_POSITION_KD", "number50", "0~10000");
    if (!piecewise) {
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "速度环比例"), P::SET_SPEED_KP, P::GET_SPEED_KP, "GET_SPEED_KP", "number41", "1~9999");
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "速度环积分"), P::SET_SPEED_KI, P::GET_SPEED_KI, "GET_SPEED_KI", "number50", "0~10000");
    }
    // One member answers for the pair: when the proportional gain was read, the integral row
    // appears too, whatever its own value is.
    if (r.has("GET_CURRENT_KP")) {
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "电流环比例"), P::SET_CURRENT_KP, P::GET_CURRENT_KP, "GET_CURRENT_KP", "number50", "0~10000");
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "电流环积分"), P::SET_CURRENT_KI, P::GET_CURRENT_KI, "GET_CURRENT_KI", "number50", "0~10000");
    }
    // The same with three rows: the torque proportional gain alone decides on all of them.
    if (r.has("GET_TORQUE_KP")) {
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "扭矩环比例"), P::SET_TORQUE_KP, P::GET_TORQUE_KP, "GET_TORQUE_KP", "number50", "0~10000");
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "扭矩环积分"), P::SET_TORQUE_KI, P::GET_TORQUE_KI, "GET_TORQUE_KI", "number50", "0~10000");
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "扭矩环微分"), P::SET_TORQUE_KD, P::GET_TORQUE_KD, "GET_TORQUE_KD", "number50", "0~10000");
    }
    // The board temperature decides for the motor temperature as well, so the group appears with
    // both rows or not at all.
    if (r.has("GET_CIRCUIT_TEMP_PROTECTION")) {
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "温度保护"), kTemp, QT_TRANSLATE_NOOP("JointParameterRows", "板温度保护值(℃)"), P::SET_CIRCUIT_TEMP_PROTECTION,
               P::GET_CIRCUIT_TEMP_PROTECTION, "GET_CIRCUIT_TEMP_PROTECTION", "number100", "0~100");
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "温度保护"), kTemp, QT_TRANSLATE_NOOP("JointParameterRows", "电机温度保护值(℃)"), P::SET_MOTOR_TEMP_PROTECTION,
               P::GET_MOTOR_TEMP_PROTECTION, "GET_MOTOR_TEMP_PROTECTION", "number100", "0~100");
    }
    // The maximum decides for the minimum, so the voltage group too is either complete or absent.
    if (r.has("GET_MAX_VOLTAGE")) {
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "电压"), kVolt, QT_TRANSLATE_NOOP("JointParameterRows", "最大电压(V)"), P::SET_MAX_VOLTAGE, P::GET_MAX_VOLTAGE, "GET_MAX_VOLTAGE",
               "number100", "20~60");
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "电压"), kVolt, QT_TRANSLATE_NOOP("JointParameterRows", "最小电压(V)"), P::SET_MIN_VOLTAGE, P::GET_MIN_VOLTAGE, "GET_MIN_VOLTAGE",
               "number100", "20~60");
    }
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "加速度"), kAccel, QT_TRANSLATE_NOOP("JointParameterRows", "最大正向加速度(0.01Hz/ms)"), P::SET_MAX_APP_ACCEL, P::GET_MAX_APP_ACCEL,
           "GET_MAX_APP_ACCEL", "number100", "0~100");
    // The reverse limit is entered as a negative number: its range runs from -100 to 0, mirroring
    // the forward row, and its validator differs accordingly.
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "加速度"), kAccel, QT_TRANSLATE_NOOP("JointParameterRows", "最大反向加速度(0.01Hz/ms)"), P::SET_MIN_APP_ACCEL, P::GET_MIN_APP_ACCEL,
           "GET_MIN_APP_ACCEL", "number-100", "-100~0");
    // The two contour rows are checked separately, so a module may show one without the other.
    if (r.has("GET_CONTOUR_ACCEL"))
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "加速度"), kAccel, QT_TRANSLATE_NOOP("JointParameterRows", "轮廓加速度(cnt/s/s)"), P::SET_CONTOUR_ACCEL, P::GET_CONTOUR_ACCEL,
               "GET_CONTOUR_ACCEL", "number80", "0~1310720(cnt/s^2)");
    if (r.has("GET_CONTOUR_ACCEL_ACCEL"))
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "加速度"), kAccel, QT_TRANSLATE_NOOP("JointParameterRows", "轮廓加加速度(cnt/s/s)"), P::SET_CONTOUR_ACCEL_ACCEL,
               P::GET_CONTOUR_ACCEL_ACCEL, "GET_CONTOUR_ACCEL_ACCEL", "number80", "0~1310720(cnt/s^3)");
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "电流"), kCurrent, QT_TRANSLATE_NOOP("JointParameterRows", "最大正电流(mA)"), P::SET_MAX_CURR_VALUE, P::GET_MAX_CURR_VALUE,
           "GET_MAX_CURR_VALUE", "number60", "0~100000");
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "电流"), kCurrent, QT_TRANSLATE_NOOP("JointParameterRows", "最小负电流(mA)"), P::SET_MIN_CURR_VALUE, P::GET_MIN_CURR_VALUE,
           "GET_MIN_CURR_VALUE", "number-60", "-100000~0");
    // Read-only, unlike the two limits above it, and listed without a check: a value never read
    // shows as "无".
    r.text(QT_TRANSLATE_NOOP("JointParameterRows", "电流"), kCurrent, QT_TRANSLATE_NOOP("JointParameterRows", "最大电流绝对值(mA)"), P::GET_MAX_CURR_ABSOLUTE,
           QStringLiteral("GET_MAX_CURR_ABSOLUTE"), r.value("GET_MAX_CURR_ABSOLUTE"));
    // The speed limits are the only rows whose validator and range text depend on the joint model.
    // Both come from the record, which rows() has filled in for a model without one, so the two
    // always belong together.
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "速度"), kSpeed, QT_TRANSLATE_NOOP("JointParameterRows", "最大正向允许速度(0.01Hz)"), P::SET_MAX_APP_SPEED, P::GET_MAX_APP_SPEED,
           "GET_MAX_APP_SPEED", record.value("typeMax").toString(), record.value("rangeMax").toString());
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "速度"), kSpeed, QT_TRANSLATE_NOOP("JointParameterRows", "最大反向允许速度(0.01Hz)"), P::SET_MIN_APP_SPEED, P::GET_MIN_APP_SPEED,
           "GET_MIN_APP_SPEED", record.value("typeMin").toString(), record.value("rangeMin").toString());
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "位置"), kPosition, QT_TRANSLATE_NOOP("JointParameterRows", "位置偏移(cnt)"), P::SET_POSITION_OFFSET, P::GET_POSITION_OFFSET,
           "GET_POSITION_OFFSET", "yi10", kPositionRange);
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "位置"), kPosition, QT_TRANSLATE_NOOP("JointParameterRows", "最大正向位置(cnt)"), P::SET_MAX_APP_POSITION, P::GET_MAX_APP_POSITION,
           "GET_MAX_APP_POSITION", "yi10", kPositionRange);
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "位置"), kPosition, QT_TRANSLATE_NOOP("JointParameterRows", "最大反向位置(cnt)"), P::SET_MIN_APP_POSITION, P::GET_MIN_APP_POSITION,
           "GET_MIN_APP_POSITION", "yi10", kPositionRange);
    // Listed for every module, but as text: the encoder offset cannot be edited in the tree.
    r.text(QT_TRANSLATE_NOOP("JointParameterRows", "位置"), kPosition, QT_TRANSLATE_NOOP("JointParameterRows", "编码偏移"), P::GET_ENCODER_OFFSET, QStringLiteral("GET_ENCODER_OFFSET"),
           r.value("GET_ENCODER_OFFSET"));
    // The output-side offset has its own check, while the two output-side limits below share the
    // one on the maximum.
    if (r.has("GET_OUT_POSITION_OFFSET"))
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "位置"), kPosition, QT_TRANSLATE_NOOP("JointParameterRows", "输出端位置偏移(cnt)"), P::SET_OUT_POSITION_OFFSET,
               P::GET_OUT_POSITION_OFFSET, "GET_OUT_POSITION_OFFSET", "yi10", kPositionRange);
    if (r.has("GET_OUT_MAX_APP_POSITION")) {
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "位置"), kPosition, QT_TRANSLATE_NOOP("JointParameterRows", "输出端最大正向位置(cnt)"), P::SET_OUT_MAX_APP_POSITION,
               P::GET_OUT_MAX_APP_POSITION, "GET_OUT_MAX_APP_POSITION", "yi10", kPositionRange);
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "位置"), kPosition, QT_TRANSLATE_NOOP("JointParameterRows", "输出端最大反向位置(cnt)"), P::SET_OUT_MIN_APP_POSITION,
               P::GET_OUT_MIN_APP_POSITION, "GET_OUT_MIN_APP_POSITION", "yi10", kPositionRange);
    }
    // Must come before the other basic rows: on the page it also adds the bit-rate group, which
    // would otherwise split the basic group in two.
    hostRowsBeforeBasic(r, host, canId, baudRate);
    if (host == JointParameterRows::WindowHost) {
        // A blank serial number gives no row: "  " trims to nothing, while " A1 " is shown as
        // "A1". The -1 stands where a get type would be, as the number comes from the host.
        if (!sn.trimmed().isEmpty())
            r.text(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "SN码"), -1, QStringLiteral("MOTOR_MODULE_SN"), sn.trimmed());
        // Shows the description from the speed record, not the reply's value, although the row
        // carries the member GET_MOTOR_MODEL. For a model without a record this is the translated
        // "未知型号".
        r.text(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "电机型号"), P::GET_MOTOR_MODEL, QStringLiteral("GET_MOTOR_MODEL"),
               record.value("description"));
    }
    if (r.has("GET_NTC_TYPE"))
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "温度传感器类型"), P::SET_NTC_TYPE, P::GET_NTC_TYPE, "GET_NTC_TYPE",
               "number40", "0~9999");
    // The page shows the versions before the settings of the basic group, the window after them.
    const auto versions = [&r] {
        // Captures the row list by reference and appends wherever it is called, so the place of
        // the call sets the place of the rows. The hardware version and the battery voltage depend
        // on the reply; the software version is always listed.
        if (r.has("GET_HARDWARE_VERSION"))
            r.text(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "硬件版本号"), P::GET_HARDWARE_VERSION,
                   QStringLiteral("GET_HARDWARE_VERSION"), r.value("GET_HARDWARE_VERSION"));
        r.text(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "软件版本号"), P::GET_SOFTWARE_VERSION,
               QStringLiteral("GET_SOFTWARE_VERSION"), r.value("GET_SOFTWARE_VERSION"));
        if (r.has("GET_BATTERY_VOLTAGE"))
            r.text(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "电池电压"), P::GET_BATTERY_VOLTAGE,
                   QStringLiteral("GET_BATTERY_VOLTAGE"), r.value("GET_BATTERY_VOLTAGE"));
    };
    // This call and the one further down exclude each other, so a host gets the versions once. A
    // host value that is neither of the two would get none.
    if (host == JointParameterRows::PageHost)
        versions();
    if (r.has("GET_REDUC_RATIO"))
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "减速比"), P::SET_REDUC_RATIO, P::GET_REDUC_RATIO, "GET_REDUC_RATIO",
               "number40", "0~9999");
    if (r.has("GET_ENCODER_WORK_MODE"))
        r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "编码器工作模式"), P::SET_ENCODER_WORK_MODE, P::GET_ENCODER_WORK_MODE,
               "GET_ENCODER_WORK_MODE", "number40", "0/1");
    // The only setting of the basic group listed without a check, so it is there between the two
    // places for the versions whatever the module reports.
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "8字节指令控制模式"), P::SET_ENCODER_COMMAND_MODE, P::GET_ENCODER_COMMAND_MODE,
           "GET_ENCODER_COMMAND_MODE", "number40", "0/1");
    if (host == JointParameterRows::WindowHost)
        versions();
    // The pole pairs answer for all three rows, which share the get type of the model word. A
    // brake type or resistor missing from the reply shows as empty text.
    if (r.has("MOTOR_POLE_PAIR")) {
        // Read once with the model word: shown, never refreshed by member.
        r.text(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "刹车类型"), P::GET_MOTOR_MODEL, QString(), r.value("MOTOR_BRAKE_TYPE"));
        r.text(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "电机极对数"), P::GET_MOTOR_MODEL, QString(), r.value("MOTOR_POLE_PAIR"));
        r.text(QT_TRANSLATE_NOOP("JointParameterRows", "基本"), kBasic, QT_TRANSLATE_NOOP("JointParameterRows", "采样电阻"), P::GET_MOTOR_MODEL, QString(), r.value("MOTOR_RESISTOR"));
    }
}

// The table for CANopen joints. It never asks has(), so the reply changes the values but not the
// rows: 17 for the window, and 19 for the page with the bit rate and the CAN id. A member missing
// from the reply shows as empty text. Neither the speed record nor the piecewise check plays a
// part here.
void canOpenRows(RowList &r, int host, int canId, int baudRate)
{
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "位置环比例"), P::SET_POSITION_KP, P::GET_POSITION_KP, "GET_POSITION_KP", "number50", "0-10000");
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "位置环微分"), P::SET_POSITION_KD, P::GET_POSITION_KD, "GET_POSITION_KD", "number50", "0-10000");
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "速度环比例"), P::SET_SPEED_KP, P::GET_SPEED_KP, "GET_SPEED_KP", "number41", "1-9999");
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "PID"), kPid, QT_TRANSLATE_NOOP("JointParameterRows", "速度环积分"), P::SET_SPEED_KI, P::GET_SPEED_KI, "GET_SPEED_KI", "number50", "0-10000");
    // These titles carry no units, unlike those of the own protocol, so they are separate source
    // texts with translations of their own.
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "温度保护"), kTemp, QT_TRANSLATE_NOOP("JointParameterRows", "板温度保护值"), P::SET_CIRCUIT_TEMP_PROTECTION,
           P::GET_CIRCUIT_TEMP_PROTECTION, "GET_CIRCUIT_TEMP_PROTECTION", "number100", "0~100");
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "温度保护"), kTemp, QT_TRANSLATE_NOOP("JointParameterRows", "电机温度保护值"), P::SET_MOTOR_TEMP_PROTECTION,
           P::GET_MOTOR_TEMP_PROTECTION, "GET_MOTOR_TEMP_PROTECTION", "number100", "0~100");
    // Uses the same members and types as the own protocol's acceleration limits, but under contour
    // titles and with other ranges. The deceleration is entered as a positive number, 0 to 10000,
    // where the other table has -100 to 0 for GET_MIN_APP_ACCEL.
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "轮廓速度"), kSpeed, QT_TRANSLATE_NOOP("JointParameterRows", "轮廓加速度"), P::SET_MAX_APP_ACCEL, P::GET_MAX_APP_ACCEL,
           "GET_MAX_APP_ACCEL", "number50", "0~10000");
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "轮廓速度"), kSpeed, QT_TRANSLATE_NOOP("JointParameterRows", "轮廓减速度"), P::SET_MIN_APP_ACCEL, P::GET_MIN_APP_ACCEL,
           "GET_MIN_APP_ACCEL", "number50", "0~10000");
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "电流"), kCurrent, QT_TRANSLATE_NOOP("JointParameterRows", "最大正电流"), P::SET_MAX_CURR_VALUE, P::GET_MAX_CURR_VALUE,
           "GET_MAX_CURR_VALUE", "number60", "0~100000");
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "电流"), kCurrent, QT_TRANSLATE_NOOP("JointParameterRows", "最小负电流"), P::SET_MIN_CURR_VALUE, P::GET_MIN_CURR_VALUE,
           "GET_MIN_CURR_VALUE", "number-60", "-100000~0");
    r.text(QT_TRANSLATE_NOOP("JointParameterRows", "电流"), kCurrent, QT_TRANSLATE_NOOP("JointParameterRows", "最大电流绝对值"), P::GET_MAX_CURR_ABSOLUTE,
           QStringLiteral("GET_MAX_CURR_ABSOLUTE"), r.value("GET_MAX_CURR_ABSOLUTE"));
    // The torque group exists only in this table; the own protocol has torque gains among its PID
    // rows instead.
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "扭矩"), kTorque, QT_TRANSLATE_NOOP("JointParameterRows", "最大扭矩"), P::SET_MAX_TORQUE, P::GET_MAX_TORQUE, "GET_MAX_TORQUE",
           "number60", "0~100000");
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "扭矩"), kTorque, QT_TRANSLATE_NOOP("JointParameterRows", "扭矩斜率"), P::SET_TORQUE_SLOPE, P::GET_TORQUE_SLOPE, "GET_TORQUE_SLOPE",
           "number60", "0~100000");
    // One signed row covers both directions, so there is no row for GET_MIN_APP_SPEED. The range
    // is fixed and does not depend on the model. The group shares its icon with the contour group
    // but stays separate from it by its name.
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "速度"), kSpeed, QT_TRANSLATE_NOOP("JointParameterRows", "最大速度"), P::SET_MAX_APP_SPEED, P::GET_MAX_APP_SPEED, "GET_MAX_APP_SPEED",
           "number5", "+/-10000");
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "位置"), kPosition, QT_TRANSLATE_NOOP("JointParameterRows", "位置偏移"), P::SET_POSITION_OFFSET, P::GET_POSITION_OFFSET,
           "GET_POSITION_OFFSET", "yi10", kPositionRange);
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "位置"), kPosition, QT_TRANSLATE_NOOP("JointParameterRows", "最大正向位置"), P::SET_MAX_APP_POSITION, P::GET_MAX_APP_POSITION,
           "GET_MAX_APP_POSITION", "yi10", kPositionRange);
    r.edit(QT_TRANSLATE_NOOP("JointParameterRows", "位置"), kPosition, QT_TRANSLATE_NOOP("JointParameterRows", "最大反向位置"), P::SET_MIN_APP_POSITION, P::GET_MIN_APP_POSITION,
           "GET_MIN_APP_POSITION", "yi10", kPositionRange);
    // The window of a CANopen joint has no CAN id row: its node id is set on the drive.
    if (host == JointParameterRows::PageHost)
        hostRowsBeforeBasic(r, host, canId, baudRate);
}

} // namespace

// Compares without regard to case and only at the end: "V1.0A05" matches, "0A05-2" does not. A
// version that is missing or was never read gives false, so the ordinary speed gains are shown.
bool JointParameterRows::hasPiecewisePid(const QVariantMap &object)
{
    return object.value(QStringLiteral("GET_HARDWARE_VERSION")).toString().toLower().endsWith(QLatin1String("0a05"));
}

// Works on its arguments alone and keeps nothing between calls, so a changed reply, host or
// language needs a new call. With ownProtocol false, the speed record and the serial number have
// no effect.
QVariantList JointParameterRows::rows(const QVariantMap &object, bool ownProtocol, const QVariantMap &speedRecord,
                                      int host, int canId, int baudRate, const QString &sn)
{
    // A model without a record gets the widest speed range, marked as unknown.
    QVariantMap record = speedRecord;
    // Only typeMax is tested, but the whole record is replaced when it is empty, the description
    // included. A record that has typeMax is kept as it is, even if other fields are missing.
    if (record.value(QStringLiteral("typeMax")).toString().isEmpty()) {
        // Translated right here, unlike the titles, because it becomes part of row values and
        // prompts. The forward prompt, for example, reads "未知型号 0~9999" before translation.
        const QString unknown = QCoreApplication::translate("JointParameterRows", "未知型号");
        record = {{"description", unknown}, {"typeMax", "number40"}, {"rangeMax", unknown + QStringLiteral(" 0~9999")},
                  {"typeMin", "number-40"}, {"rangeMin", unknown + QStringLiteral(" -9999~0")}};
    }
    RowList r(object);
    if (ownProtocol)
        ownProtocolRows(r, object, record, host, canId, baudRate, sn);
    else
        canOpenRows(r, host, canId, baudRate);
    return r.take();
}
