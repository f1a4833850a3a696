#pragma once

#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <cstdint>

// The four constant tables that translate the request vocabulary into the joint module's query
// protocol: (group, index) of each readable parameter, the read-back of each write, the
// piecewise-PID split and the force-control writes that carry floats.
struct ParaTypeInfo {
    QString name;
    int group = 0; // query command type 100..110
    int index = 0; // sub-type within the group; (group, index) is also the cache slot
};

namespace paratables {

const QMap<uint16_t, ParaTypeInfo> &paraTypeInfoMap();
const QMap<uint16_t, uint16_t> &setToGetTypeMap();
const QSet<uint16_t> &kpdParaTypeSet();

// The GET_ name of a request type; empty without an entry.
QString name(uint16_t type);
// The entry of a readable type; false without one.
bool info(uint16_t type, ParaTypeInfo &out);
// The request type of a reply's (group, index): the lowest key with that slot, -1 when none.
int typeOfReply(int group, int index);
// The GET_ type that reads a SET_ type back; -1 when none.
int readBackType(uint16_t setType);
bool isKpdParaType(uint16_t type);
// The (group, index) a SET_ type writes: its read-back slot, else the GET_ type of the same
// ending, else the module's write-only parameter of that name. False when the write has no slot.
bool writeSlot(uint16_t setType, int &group, int &index);

// When `reply` holds all six piecewise speed-loop gains, the twelve value/speed halves
// (low 16 bits under *_VALUE, high 16 bits under *_SPEED) and true; otherwise false.
bool splitPiecewisePid(const QJsonObject &reply, QJsonObject &out);
// The six base names of the piecewise gains, in table order.
const QStringList &piecewiseBaseNames();

} // namespace paratables
