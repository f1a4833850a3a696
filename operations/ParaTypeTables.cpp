/*
 * Translates between request types, the (group, index) slots of the query protocol and the enum
 * names. The maps are built once during static initialisation and only read afterwards. Reads go
 * from type to slot through info(), and replies come back from slot to type through typeOfReply().
 * Writes find their slot in writeSlot(), which tries the read-back table first and then falls back
 * to matching names, so the enumerator spelling is part of the logic here.
 */
#include "ParaTypeTables.h"

#include "MotorTypeHelper.h"
#include "coders/JointParamTable.h"

#include <QMetaEnum>

namespace {

using P = MotorTypeHelper;

// Turns an enum value into its enumerator's spelling. valueToKey gives null for a value the enum
// lacks, which becomes an empty string. The meta-enum is a local static, so it is ready even when
// the table initialiser below calls this before main().
QString enumName(int value)
{
    static const QMetaEnum e = QMetaEnum::fromType<MotorTypeHelper::ParameterType>();
    const char *key = e.valueToKey(value);
    return key ? QString::fromLatin1(key) : QString();
}

// Keyed by request type. The name of each entry is taken from the enum and not typed in the row,
// so renaming an enumerator also changes the reply keys and the name matching in writeSlot().
// Group and index numbers may have gaps: nothing holds (103, 5), so a reply with that slot maps to
// no type.
const QMap<uint16_t, ParaTypeInfo> kParaTypeInfoMap = [] {
    struct Row { int group; int index; int type; };
    static const Row rows[] = {
        {100, 0, P::GET_MOTOR_MODEL}, {100, 1, P::GET_HARDWARE_VERSION}, {100, 2, P::GET_ERROR_STATUS},
        {100, 3, P::GET_BUS_VOLTAGE}, {100, 4, P::GET_TEMP}, {100, 5, P::GET_CIRCUIT_BOARD_TEMP},
        {100, 6, P::GET_MOTOR_TEMP_PROTECTION}, {100, 7, P::GET_CIRCUIT_TEMP_PROTECTION},
        {100, 8, P::GET_MAX_VOLTAGE}, {100, 9, P::GET_NORMAL_VOLTAGE}, {100, 10, P::GET_MIN_VOLTAGE},
        {100, 11, P::GET_BATTERY_VOLTAGE}, {100, 12, P::GET_BRAKE}, {100, 13, P::GET_SOFTWARE_VERSION},
        {100, 14, P::GET_NTC_TYPE},
        {101, 0, P::GET_MOTOR_RUN_MODE},
        {102, 0, P::GET_MAX_CURR_VALUE}, {102, 1, P::GET_MIN_CURR_VALUE}, {102, 2, P::GET_I_Q},
        {102, 3, P::GET_I_Q_KALMAN}, {102, 4, P::GET_MAX_CURR_ABSOLUTE}, {102, 5, P::GET_RATED_CURRENT},
        {102, 6, P::GET_CURRENT_KP}, {102, 7, P::GET_CURRENT_KI}, {102, 8, P::GET_CURRENT_KD},
        {103, 0, P::GET_MAX_APP_ACCEL}, {103, 1, P::GET_MIN_APP_ACCEL}, {103, 2, P::GET_MAX_APP_SPEED},
        {103, 3, P::GET_MIN_APP_SPEED}, {103, 4, P::GET_SPEED}, {103, 6, P::GET_SPEED_KP},
        {103, 7, P::GET_SPEED_KP_SLOW}, {103, 8, P::GET_SPEED_KP_HIGH}, {103, 9, P::GET_SPEED_KI},
        {103, 10, P::GET_SPEED_KI_SLOW}, {103, 11, P::GET_SPEED_KI_HIGH}, {103, 12, P::GET_SPEED_KD},
        {103, 13, P::GET_CONTOUR_ACCEL}, {103, 14, P::GET_CONTOUR_ACCEL_ACCEL},
        {104, 0, P::GET_MAX_APP_POSITION}, {104, 1, P::GET_MIN_APP_POSITION},
        {104, 2, P::GET_CURRENT_POSITION}, {104, 4, P::GET_POSITION_KP}, {104, 5, P::GET_POSITION_KI},
        {104, 6, P::GET_POSITION_KD}, {104, 7, P::GET_POSITION_OFFSET},
        {104, 9, P::GET_FOLLOW_ERROR_POSITION}, {104, 10, P::GET_FOLLOW_ERROR_TIME},
        {105, 0, P::GET_TORQUE}, {105, 1, P::GET_TORQUE_KP}, {105, 2, P::GET_TORQUE_KI},
        {105, 3, P::GET_TORQUE_KD}, {105, 4, P::GET_MAX_TORQUE}, {105, 5, P::GET_MIN_TORQUE},
        {105, 6, P::GET_TORQUE_SLOPE},
        {106, 0, P::GET_OUT_POSITION_OFFSET}, {106, 1, P::GET_OUT_MAX_APP_POSITION},
        {106, 2, P::GET_OUT_MIN_APP_POSITION}, {106, 3, P::GET_CURRENT_POSITION_OUT},
        {107, 0, P::GET_ENCODER_OFFSET}, {107, 1, P::GET_ENCODER_STATUS}, {107, 2, P::GET_ENCODER_WORK_MODE},
        {107, 3, P::GET_ENCODER_COMMAND_MODE},
        {108, 0, P::GET_FORCE_KP}, {108, 1, P::GET_FORCE_KD}, {108, 2, P::GET_FORCE_KT},
        {108, 3, P::GET_FORCE_KI}, {108, 4, P::GET_FORCE_KILIMIT}, {108, 5, P::GET_FORCE_KP_MAX},
        {108, 6, P::GET_FORCE_KD_MAX},
        {109, 0, P::GET_REDUC_RATIO},
        {110, 0, P::GET_PTTORQUE_MAX}, {110, 1, P::GET_PTTORQUE_MIN}, {110, 2, P::GET_PTINTENSITY_MIN},
        {110, 3, P::GET_PTINTENSITY_MAX},
    };
    QMap<uint16_t, ParaTypeInfo> map;
    // insert() overwrites, so a type listed twice would keep just its last row.
    for (const Row &r : rows)
        map.insert(static_cast<uint16_t>(r.type), ParaTypeInfo{enumName(r.type), r.group, r.index});
    return map;
}();

// Lists the writes that have a direct read-back. A write left out gets -1 from readBackType() but
// can still get a slot in writeSlot() by its name.
const QMap<uint16_t, uint16_t> kSetToGetTypeMap = [] {
    static const std::pair<int, int> pairs[] = {
        {P::SET_POSITION_KP, P::GET_POSITION_KP}, {P::SET_POSITION_KI, P::GET_POSITION_KI},
        {P::SET_POSITION_KD, P::GET_POSITION_KD}, {P::SET_SPEED_KP, P::GET_SPEED_KP},
        {P::SET_SPEED_KI, P::GET_SPEED_KI}, {P::SET_CURRENT_KP, P::GET_CURRENT_KP},
        {P::SET_CURRENT_KI, P::GET_CURRENT_KI}, {P::SET_CURRENT_KD, P::GET_CURRENT_KD},
        {P::SET_TORQUE_KP, P::GET_TORQUE_KP}, {P::SET_TORQUE_KI, P::GET_TORQUE_KI},
        {P::SET_TORQUE_KD, P::GET_TORQUE_KD}, {P::SET_MAX_APP_ACCEL, P::GET_MAX_APP_ACCEL},
        {P::SET_MIN_APP_ACCEL, P::GET_MIN_APP_ACCEL}, {P::SET_MAX_CURR_VALUE, P::GET_MAX_CURR_VALUE},
        {P::SET_MIN_CURR_VALUE, P::GET_MIN_CURR_VALUE}, {P::SET_MAX_APP_SPEED, P::GET_MAX_APP_SPEED},
        {P::SET_MIN_APP_SPEED, P::GET_MIN_APP_SPEED}, {P::SET_POSITION_OFFSET, P::GET_POSITION_OFFSET},
        {P::SET_MAX_APP_POSITION, P::GET_MAX_APP_POSITION}, {P::SET_MIN_APP_POSITION, P::GET_MIN_APP_POSITION},
        {P::SET_CIRCUIT_TEMP_PROTECTION, P::GET_CIRCUIT_TEMP_PROTECTION},
        {P::SET_MOTOR_TEMP_PROTECTION, P::GET_MOTOR_TEMP_PROTECTION},
        {P::SET_MAX_TORQUE, P::GET_MAX_TORQUE}, {P::SET_MIN_TORQUE, P::GET_MIN_TORQUE},
        {P::SET_TORQUE_SLOPE, P::GET_TORQUE_SLOPE}, {P::SET_OUT_POSITION_OFFSET, P::GET_OUT_POSITION_OFFSET},
        {P::SET_OUT_MAX_APP_POSITION, P::GET_OUT_MAX_APP_POSITION},
        {P::SET_OUT_MIN_APP_POSITION, P::GET_OUT_MIN_APP_POSITION},
        {P::SET_SPEED_KP_SLOW, P::GET_SPEED_KP_SLOW}, {P::SET_SPEED_KP_HIGH, P::GET_SPEED_KP_HIGH},
        {P::SET_SPEED_KI_SLOW, P::GET_SPEED_KI_SLOW}, {P::SET_SPEED_KI_HIGH, P::GET_SPEED_KI_HIGH},
        {P::SET_MAX_VOLTAGE, P::GET_MAX_VOLTAGE}, {P::SET_NORMAL_VOLTAGE, P::GET_NORMAL_VOLTAGE},
        {P::SET_MIN_VOLTAGE, P::GET_MIN_VOLTAGE}, {P::SET_NTC_TYPE, P::GET_NTC_TYPE},
        {P::SET_FOLLOW_ERROR_POSITION, P::GET_FOLLOW_ERROR_POSITION},
        {P::SET_FOLLOW_ERROR_TIME, P::GET_FOLLOW_ERROR_TIME}, {P::SET_REDUC_RATIO, P::GET_REDUC_RATIO},
        {P::SET_ENCODER_WORK_MODE, P::GET_ENCODER_WORK_MODE},
        {P::SET_ENCODER_COMMAND_MODE, P::GET_ENCODER_COMMAND_MODE},
        {P::SET_CONTOUR_ACCEL, P::GET_CONTOUR_ACCEL}, {P::SET_CONTOUR_ACCEL_ACCEL, P::GET_CONTOUR_ACCEL_ACCEL},
    };
    QMap<uint16_t, uint16_t> map;
    for (const auto &[set, get] : pairs)
        map.insert(static_cast<uint16_t>(set), static_cast<uint16_t>(get));
    return map;
}();

// None of these writes is in the set-to-get table, so readBackType() gives -1 for them and their
// slots come from the name match.
const QSet<uint16_t> kKpdParaTypeSet = {P::SET_FORCE_KP, P::SET_FORCE_KD, P::SET_FORCE_KT, P::SET_FORCE_KI,
                                        P::SET_FORCE_KILIMIT, P::SET_FORCE_KP_MAX, P::SET_FORCE_KD_MAX};

} // namespace

namespace paratables {

const QMap<uint16_t, ParaTypeInfo> &paraTypeInfoMap() { return kParaTypeInfoMap; }
const QMap<uint16_t, uint16_t> &setToGetTypeMap() { return kSetToGetTypeMap; }
const QSet<uint16_t> &kpdParaTypeSet() { return kKpdParaTypeSet; }

// An unknown type yields a default entry, hence the empty name.
QString name(uint16_t type)
{
    return kParaTypeInfoMap.value(type).name;
}

// Leaves `out` untouched when the type has no entry.
bool info(uint16_t type, ParaTypeInfo &out)
{
    const auto it = kParaTypeInfoMap.constFind(type);
    if (it == kParaTypeInfoMap.constEnd())
        return false;
    out = it.value();
    return true;
}

// Scans the whole map, since it is keyed by type and not by slot. QMap iterates in ascending key
// order, which is what makes the lowest key win if two types share a slot. For example, (104, 2)
// gives GET_CURRENT_POSITION.
int typeOfReply(int group, int index)
{
    for (auto it = kParaTypeInfoMap.constBegin(); it != kParaTypeInfoMap.constEnd(); ++it) {
        if (it->group == group && it->index == index)
            return it.key();
    }
    return -1;
}

// Returns int so that -1 stays distinct from every 16-bit type.
int readBackType(uint16_t setType)
{
    const auto it = kSetToGetTypeMap.constFind(setType);
    return it == kSetToGetTypeMap.constEnd() ? -1 : it.value();
}

bool isKpdParaType(uint16_t type)
{
    return kKpdParaTypeSet.contains(type);
}

// Tries three sources in order and stops at the first hit; `group` and `index` keep their old
// values when it returns false. SET_MAX_VOLTAGE, for example, reads back as GET_MAX_VOLTAGE and so
// writes slot (100, 8).
bool writeSlot(uint16_t setType, int &group, int &index)
{
    ParaTypeInfo slot;
    const int back = readBackType(setType);
    // The sign test must come before the cast, which would turn -1 into type 65535.
    if (back >= 0 && info(static_cast<uint16_t>(back), slot)) {
        group = slot.group;
        index = slot.index;
        return true;
    }
    // An unknown type has an empty name and fails the prefix test, so it never reaches the name
    // searches.
    const QString setName = enumName(setType);
    if (!setName.startsWith(QLatin1String("SET_")))
        return false;
    // Swaps the four-character prefix: SET_FORCE_KP becomes GET_FORCE_KP, found at slot (108, 0).
    const QString getName = QStringLiteral("GET_") + setName.mid(4);
    for (auto it = kParaTypeInfoMap.constBegin(); it != kParaTypeInfoMap.constEnd(); ++it) {
        if (it->name == getName) {
            group = it->group;
            index = it->index;
            return true;
        }
    }
    // Last resort for parameters without a readable entry. Here the full SET_ name is compared,
    // and read-only entries are passed over even when the name fits.
    for (const jointparam::Entry &e : jointparam::entries()) {
        if (setName == QLatin1String(e.name) && e.access != jointparam::ReadOnly) {
            group = e.group;
            index = e.index;
            return true;
        }
    }
    return false;
}

const QStringList &piecewiseBaseNames()
{
    static const QStringList names = {"GET_SPEED_KP", "GET_SPEED_KP_SLOW", "GET_SPEED_KP_HIGH",
                                      "GET_SPEED_KI", "GET_SPEED_KI_SLOW", "GET_SPEED_KI_HIGH"};
    return names;
}

// Checks for all six gains before splitting, so a partial reply returns false with `out`
// unchanged.
bool splitPiecewisePid(const QJsonObject &reply, QJsonObject &out)
{
    for (const QString &base : piecewiseBaseNames()) {
        if (!reply.contains(base))
            return false;
    }
    QJsonObject split;
    for (const QString &base : piecewiseBaseNames()) {
        const QJsonValue v = reply.value(base);
        // Accepts a gain as text or as a number. The unsigned cast keeps the bit pattern of a
        // negative value, so a speed half of 32768 or more survives the shift below. For example,
        // 6553650 splits into value 50 and speed 100. Text that is not an integer counts as 0.
        const uint32_t value = static_cast<uint32_t>(v.isString() ? v.toString().toLongLong() : v.toInteger());
        split.insert(base + QStringLiteral("_VALUE"), static_cast<int>(value & 0xFFFF));
        split.insert(base + QStringLiteral("_SPEED"), static_cast<int>(value >> 16));
    }
    // Replaces whatever `out` held; nothing is merged.
    out = split;
    return true;
}

} // namespace paratables
