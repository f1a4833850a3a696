#include "CanOpenObjectTable.h"

#include "JointParamTable.h"

#include <QHash>
#include <vector>

namespace canopenobj {
namespace {

// Parameters that have a CiA 402 (or CiA 301) object of their own.
struct Standard {
    uint8_t group, paramIndex;
    uint16_t index;
    uint8_t sub, size;
    bool isSigned;
    int32_t defaultValue;
};
constexpr Standard kStandard[] = {
    {101, 0, 0x6061, 0, 1, true, 0},           // modes of operation display
    {100, 13, 0x1018, 3, 4, false, 0x00020108}, // identity: revision number
    {102, 0, 0x6073, 0, 2, false, 10000},      // max current (mA)
    {102, 2, 0x6078, 0, 2, true, 0},           // current actual (mA)
    {102, 5, 0x6075, 0, 4, false, 5000},       // rated current (mA)
    {102, 6, 0x60F6, 1, 2, false, 300},        // current loop Kp
    {102, 7, 0x60F6, 2, 2, false, 50},
    {102, 8, 0x60F6, 3, 2, false, 0},
    {103, 0, 0x6083, 0, 4, false, 20000},      // profile acceleration
    {103, 1, 0x6084, 0, 4, false, 20000},      // profile deceleration (magnitude)
    {103, 2, 0x6080, 0, 4, false, 5000},       // max motor speed
    {103, 4, 0x606C, 0, 4, true, 0},           // velocity actual
    {103, 6, 0x60F9, 1, 2, false, 100},        // velocity loop Kp
    {103, 9, 0x60F9, 2, 2, false, 10},
    {103, 12, 0x60F9, 3, 2, false, 0},
    {104, 0, 0x607D, 2, 4, true, 100000000},   // software position limit: max
    {104, 1, 0x607D, 1, 4, true, -100000000},  // software position limit: min
    {104, 2, 0x6064, 0, 4, true, 0},           // position actual
    {104, 4, 0x60FB, 1, 2, false, 50},         // position loop Kp
    {104, 5, 0x60FB, 2, 2, false, 0},
    {104, 7, 0x607C, 0, 4, true, 0},           // home offset
    {104, 9, 0x6065, 0, 4, false, 10000000},   // following error window
    {104, 10, 0x6066, 0, 2, false, 100},       // following error time out
    {105, 0, 0x6077, 0, 2, true, 0},           // torque actual
    {105, 4, 0x60E0, 0, 2, false, 3000},       // positive torque limit
    {105, 5, 0x60E1, 0, 2, false, 3000},       // negative torque limit (magnitude)
    {105, 6, 0x6087, 0, 4, false, 1000},       // torque slope
    {109, 0, 0x6091, 1, 4, false, 101},        // gear ratio: motor revolutions
};

// Drive objects that carry no parameter of the table.
constexpr Object kDriveObjects[] = {
    {0x1000, 0, 4, false, ReadOnly, 0, 0, "device type", 0x00020192},
    {kStore, 1, 4, false, ReadWrite, 0, 0, "store parameters", 1},
    {kRestore, 1, 4, false, ReadWrite, 0, 0, "restore default parameters", 1},
    {kControlWord, 0, 2, false, ReadWrite, 0, 0, "controlword", 0},
    {kStatusWord, 0, 2, false, ReadOnly, 0, 0, "statusword", 0x0250},
    {kModesOfOperation, 0, 1, true, ReadWrite, 0, 0, "modes of operation", 0},
    {kTargetTorque, 0, 2, true, ReadWrite, 0, 0, "target torque", 0},
    {kTargetPosition, 0, 4, true, ReadWrite, 0, 0, "target position", 0},
    {kProfileVelocity, 0, 4, false, ReadWrite, 0, 0, "profile velocity", 1000},
    {kTargetVelocity, 0, 4, true, ReadWrite, 0, 0, "target velocity", 0},
    {kBrake, 0, 1, false, ReadWrite, 0, 0, "brake (1 engaged)", 0},
    {kPtModeControl, 0, 2, false, ReadWrite, 0, 0, "PT mode control (bits 9 and 2)", 0},
};

uint32_t key(uint16_t index, uint8_t sub)
{
    return uint32_t(index) << 8 | sub;
}

struct Dictionary {
    std::vector<Object> all;
    QHash<uint32_t, int> byObject;
    QHash<uint32_t, int> byParam;
};

Dictionary build()
{
    Dictionary d;
    for (const jointparam::Entry &p : jointparam::entries()) {
        Object o{};
        o.group = p.group;
        o.paramIndex = p.index;
        o.name = p.name;
        o.access = static_cast<Access>(p.access);
        bool standard = false;
        for (const Standard &s : kStandard) {
            if (s.group == p.group && s.paramIndex == p.index) {
                o.index = s.index;
                o.subIndex = s.sub;
                o.size = s.size;
                o.isSigned = s.isSigned;
                o.defaultValue = s.defaultValue;
                standard = true;
                break;
            }
        }
        if (!standard) {
            o.index = static_cast<uint16_t>(kFirstManufacturerParam + (p.group - jointparam::kFirstGroup));
            o.subIndex = static_cast<uint8_t>(p.index + 1);
            o.size = 4;
            o.isSigned = !p.isFloat;
            o.defaultValue = p.defaultValue;
        }
        d.all.push_back(o);
    }
    for (const Object &o : kDriveObjects)
        d.all.push_back(o);
    for (int i = 0; i < int(d.all.size()); ++i) {
        d.byObject.insert(key(d.all[i].index, d.all[i].subIndex), i);
        if (d.all[i].group != 0)
            d.byParam.insert(uint32_t(d.all[i].group) << 8 | d.all[i].paramIndex, i);
    }
    return d;
}

// Built once, on first use, read-only afterwards.
const Dictionary &dictionary()
{
    static const Dictionary d = build();
    return d;
}

} // namespace

std::span<const Object> objects()
{
    return dictionary().all;
}

const Object *find(uint16_t index, uint8_t subIndex)
{
    const Dictionary &d = dictionary();
    const auto it = d.byObject.constFind(key(index, subIndex));
    return it == d.byObject.constEnd() ? nullptr : &d.all[*it];
}

const Object *findParam(uint8_t group, uint8_t paramIndex)
{
    const Dictionary &d = dictionary();
    const auto it = d.byParam.constFind(uint32_t(group) << 8 | paramIndex);
    return it == d.byParam.constEnd() ? nullptr : &d.all[*it];
}

} // namespace canopenobj
