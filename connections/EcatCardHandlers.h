#pragma once

#include "MasterECanConn.h"
#include "coders/EcatObjectTable.h"

#include <optional>

// The handlers of the card connection's requests. Each runs on the GUI thread inside
// sendMsgToPeer, only queues tasks on the card master and returns at once; the tasks run on the
// master's exchange thread and send their replies back through its queued signals.
namespace ecathandlers {

ErrCode sendGoHomeMsg(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode sendAlmClrMsg(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode sendDisableMsg(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode sendUInt16PDOCtrlWord(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode sendInt32PDOTarPos(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode sendInt32PDOTarVel(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode sendInt16PDOTarTor(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode sendInt8RunModeMsg(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode recvInt16PDOAcuCurr(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode recvInt16PDOAcuTor(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode recvInt32PDOAcuSpd(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode recvInt32PDOAcuPos(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode recvInt16SDOMsg(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode recvInt32SDOMsg(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode recvVersionSDOMsg(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode sendSDOMsgShort(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode sendSDOMsgInt(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode sendSDOProfileSpeed(void *device, const QByteArray &msg, ExtraInfo info);
ErrCode sendSDOMsgByte(void *device, const QByteArray &msg, ExtraInfo info);

// Reads on the exchange thread: an object of the drive by SDO (none when it could not be read)
// and a value of the process image (PdoTorque, PdoSpeed or PdoPosition), in controller units.
std::optional<int32_t> readSdoValue(ECMPCIEDevice &dev, int slvId, uint16_t index, uint8_t sub, int width);
int32_t readProcessValue(ECMPCIEDevice &dev, int slvId, ecatobj::Handler what);

// Controller units to drive units and back (factor 655.36, truncated toward zero).
int64_t toDriveVelocity(int64_t v);
int32_t toHostVelocity(int32_t v);

} // namespace ecathandlers
