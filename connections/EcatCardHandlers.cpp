/*
 * Turns a controller's requests to an EtherCAT drive into tasks on the card device. A handler
 * checks its input, takes the slave id from the connection and queues a set-value, exchange-bound
 * or non-realtime SDO task. Read tasks pack their answer into a callable and emit it through a
 * device signal; the callable tracks the connection weakly, so it can tell when the receiver is
 * gone. Where handlers read the message themselves, the object index is at byte 1, the subindex at
 * byte 3 and the value from byte 4. Velocities are converted between controller and drive units in
 * both directions.
 */
#include "EcatCardHandlers.h"
#include "ConnectionsLog.h"

#include "coders/EcatObjectTable.h"
#include "platform/EcmXfuLib.h"
#include "transport/ECMPCIEDevice.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <cstring>

namespace ecathandlers {
namespace {

constexpr int kSdoTimeout = 20000000;

// Bytes past the end of the message count as zero, so a short message still gives a defined value:
// with 4 bytes the value is 0, and with a fifth byte of 0x05 it is 5. The bytes are taken in host
// order, which reads little-endian data correctly on a little-endian host.
template <typename T> T valueAt(const QByteArray &msg, int offset = 4)
{
    uint8_t raw[sizeof(T)] = {};
    for (size_t i = 0; i < sizeof(T); ++i) {
        if (offset + int(i) < msg.size())
            raw[i] = uint8_t(msg[offset + int(i)]);
    }
    T v;
    std::memcpy(&v, raw, sizeof v);
    return v;
}

// Vouches only for the pointer being set and for the 4 bytes ahead of the value; missing value
// bytes are left to valueAt. The cast cannot be verified here, so callers must hand in an
// ECMPCIEDevice.
ECMPCIEDevice *checked(void *device, const QByteArray &msg)
{
    if (!device || msg.size() < 4) {
        qCDebug(lcConnections) << "无效的设备指针或消息长度不足";
        return nullptr;
    }
    return static_cast<ECMPCIEDevice *>(device);
}

SharedPtrCallbackFunc wrap(std::function<void()> f)
{
    return std::make_shared<std::function<void()>>(std::move(f));
}

// Value replies read the connection's receiver when they are delivered; a connection that is
// gone by then gets nothing.
SharedPtrCallbackFunc valueReply(QPointer<MasterECanConn> conn, uint32_t rspCode, int32_t value, int width)
{
    return wrap([conn, rspCode, value, width] {
        if (conn)
            conn->deliverReply(MasterECanConn::replyFrame(rspCode, value, width));
    });
}

// The drive could not be read: the controller gets an abort, not a made-up value.
SharedPtrCallbackFunc abortReply(QPointer<MasterECanConn> conn, uint32_t rspCode)
{
    return wrap([conn, rspCode] {
        // Only the top byte is replaced by the abort code. The lower 24 bits still name the
        // object, 0x603F00 for index 0x603F and subindex 0, so the controller can match the abort
        // to its request.
        if (conn)
            conn->deliverReply(MasterECanConn::replyFrame(uint32_t(ecatobj::kAbort) << 24 | (rspCode & 0x00FFFFFF),
                                                          int32_t(ecatobj::kAbortGeneral), 4));
    });
}

QString nowText()
{
    return QDateTime::currentDateTime().toString("yyyy.MM.dd hh:mm:ss.zzz");
}

// SDO read of one object on the exchange thread, answered with a value or an abort.
std::function<void()> createSDOReadTask(ECMPCIEDevice *dev, int slvId, uint16_t index, uint8_t sub, int width,
                                        QPointer<MasterECanConn> conn, uint32_t rspCode)
{
    // Everything is captured by value because the task runs after the handler has returned. dev is
    // a bare pointer and has to outlive the queued task.
    return [=] {
        const std::optional<int32_t> value = readSdoValue(*dev, slvId, index, sub, width);
        emit dev->signalRcvSDOData(value ? valueReply(conn, rspCode, *value, width) : abortReply(conn, rspCode));
    };
}

std::function<void()> createSDOWriteTask(ECMPCIEDevice *dev, int slvId, uint16_t index, uint8_t sub, int32_t value,
                                         int width)
{
    return [=] {
        const int p = dev->card().getPhyIdFromLogId(slvId);
        // Stays 0 when the logical id has no physical slave, so that case takes the same failure
        // path as a refused write.
        int ret = 0;
        if (p >= 0) {
            // The narrow widths go through a variable of the object's size, because the call takes
            // an address and a byte count. Any width other than 1 or 2 is written as 4 bytes.
            if (width == 1) {
                const int8_t v = int8_t(value);
                ret = ECM_EcatSdoWrite(uint8_t(p), index, sub, 1, kSdoTimeout, &v);
            } else if (width == 2) {
                const int16_t v = int16_t(value);
                ret = ECM_EcatSdoWrite(uint8_t(p), index, sub, 2, kSdoTimeout, &v);
            } else {
                ret = ECM_EcatSdoWrite(uint8_t(p), index, sub, 4, kSdoTimeout, &value);
            }
        }
        // A failed write is only logged here. Under sdoWrite the read-back that follows shows the
        // controller what the drive actually holds.
        if (ret <= 0)
            qCDebug(lcConnections) << "写失败" << "ret = " << ret << "index = " << Qt::hex << index << " subidx = " << sub << Qt::dec
                     << " val = " << nowText() << "ret = " << ret;
    };
}

ErrCode sdoRead(void *device, const QByteArray &msg, const ExtraInfo &info, int width)
{
    const SdoTarget t = MasterECanConn::parseSDOMsg(device, msg, info);
    if (!t.valid)
        return ERR_UNSUPPORTED_CMD;
    auto task = createSDOReadTask(t.device, int(t.slvId), t.index, t.subIndex, width, info.conn, info.rspCode);
    // The error code jumps the queue: it explains a fault that other answers may depend on.
    if (t.index == 0x603F)
        t.device->addNonRealtimeTaskFront(std::move(task));
    else
        t.device->addNonRealtimeTask(std::move(task));
    // Reports only that the read is queued; the value or the abort comes later through the signal.
    return SUCCESS;
}

ErrCode sdoWrite(void *device, const QByteArray &msg, const ExtraInfo &info, int handlerWidth)
{
    const SdoTarget t = MasterECanConn::parseSDOMsg(device, msg, info);
    if (!t.valid)
        return ERR_UNSUPPORTED_CMD;
    // A 16-bit request is widened without sign first and then with sign for the signed objects:
    // 0xFFFE becomes 65534 or -2.
    int32_t value = handlerWidth == 2 ? int32_t(valueAt<uint16_t>(msg)) : valueAt<int32_t>(msg);
    if (handlerWidth == 2 && ecatobj::isSigned16(t.index))
        value = valueAt<int16_t>(msg);
    // Scaling has to follow the widening: 100 becomes 65536, which no longer fits the 16 bits of a
    // short request.
    if (ecatobj::isVelocityScaled(t.index))
        value = int32_t(toDriveVelocity(value));
    // The object's own width, so that a 16-bit request to a 32-bit object is written and read
    // back whole and answered under its 32-bit reply code.
    const int objectWidth = ecatobj::readWidth(t.index, t.subIndex);
    // A table width of 0 leaves the handler's own width in force.
    const int width = objectWidth ? objectWidth : handlerWidth;
    uint32_t rsp = info.rspCode;
    // Without a given reply code one is built from the final width, index and subindex; for index
    // 0x6081 and subindex 0 its low 24 bits are 0x608100.
    if (!rsp)
        rsp = uint32_t(width == 2 ? ecatobj::kReply16 : ecatobj::kReply32) << 24 | uint32_t(t.index) << 8 | t.subIndex;
    // One task, so that the exchange thread cannot take the read-back before the write and
    // answer with the old value.
    auto write = createSDOWriteTask(t.device, int(t.slvId), t.index, t.subIndex, value, width);
    auto readBack = createSDOReadTask(t.device, int(t.slvId), t.index, t.subIndex, width, info.conn, rsp);
    t.device->addNonRealtimeTaskFront([write = std::move(write), readBack = std::move(readBack)] {
        write();
        readBack();
    });
    return SUCCESS;
}

ErrCode processPDORecv(void *device, const ExtraInfo &info, ecatobj::Handler what)
{
    if (!device) {
        qCDebug(lcConnections) << "无效的设备指针";
        return ERR_UNSUPPORTED_CMD;
    }
    auto *dev = static_cast<ECMPCIEDevice *>(device);
    QPointer<MasterECanConn> conn = info.conn;
    // The id is fetched now because the connection may be gone when the task runs. Without a
    // connection it is -1, and valueReply then delivers nothing.
    const int slvId = info.conn ? info.conn->slvId() : -1;
    const uint32_t rsp = info.rspCode;
    dev->addPostExchangeTask([dev, conn, slvId, rsp, what] {
        // Torque is answered in 2 bytes, speed and position in 4.
        const int width = what == ecatobj::Handler::PdoTorque ? 2 : 4;
        emit dev->signalRcvPDODataEx(valueReply(conn, rsp, readProcessValue(*dev, slvId, what), width));
    });
    return SUCCESS;
}

} // namespace

std::optional<int32_t> readSdoValue(ECMPCIEDevice &dev, int slvId, uint16_t index, uint8_t sub, int width)
{
    int32_t value = -1;
    const int p = dev.card().getPhyIdFromLogId(slvId);
    // As in the write task, an unknown slave keeps this at 0 and so ends as "not read".
    int ret = 0;
    if (p >= 0) {
        if (width == 2) {
            int16_t v = -1;
            ret = ECM_EcatSdoRead(uint8_t(p), index, sub, 2, kSdoTimeout, &v);
            // The object table decides the sign when 16 bits are widened: 0xFFFF becomes -1 for a
            // signed object and 65535 for any other.
            value = ecatobj::isSigned16(index) ? int32_t(v) : int32_t(uint16_t(v));
        } else {
            ret = ECM_EcatSdoRead(uint8_t(p), index, sub, 4, kSdoTimeout, &value);
        }
    }
    if (ret <= 0) { // 0 or a negative code: not read
        qCDebug(lcConnections) << "读失败" << "ret = " << ret << "index = " << Qt::hex << index << " subidx = " << sub
                               << Qt::dec << " val = " << value;
        return std::nullopt;
    }
    // Converted last, on the widened value, so callers get controller units whatever the object's
    // width.
    return ecatobj::isVelocityScaled(index) ? toHostVelocity(value) : value;
}

int32_t readProcessValue(ECMPCIEDevice &dev, int slvId, ecatobj::Handler what)
{
    ECMPCIEInterface &card = dev.card();
    switch (what) {
    case ecatobj::Handler::PdoTorque: return card.getPDOAcuTor(slvId);
    case ecatobj::Handler::PdoSpeed: return toHostVelocity(card.getPDOAcuSpd(slvId));
    // Every handler value other than torque and speed ends up here, so callers must pass only the
    // process-data ones.
    default: return card.getPDOAcuPos(slvId);
    }
}

// Multiplying before dividing keeps the fraction's effect, and 64 bits hold the product of any
// 32-bit input. 10 gives 655360 / 100 = 6553, and -10 gives -6553.
int64_t toDriveVelocity(int64_t v)
{
    return v * 65536 / 100; // 655.36 exactly; integer division truncates toward zero
}

// A round trip can lose one unit, as both directions truncate: 10 goes out as 6553 and comes back
// as 655300 / 65536 = 9. The quotient is smaller than the input, so narrowing it is lossless.
int32_t toHostVelocity(int32_t v)
{
    return int32_t(int64_t(v) * 100 / 65536);
}

ErrCode sendGoHomeMsg(void *device, const QByteArray &msg, ExtraInfo info)
{
    auto *dev = checked(device, msg);
    if (!dev)
        return ERR_UNSUPPORTED_CMD;
    // Needs info.conn to be set: checked covers only the device and the message, and the slave id
    // is read from the connection at once. The same holds for the other handlers that call
    // checked.
    dev->goHoming(info.conn->slvId());
    return SUCCESS;
}

ErrCode sendAlmClrMsg(void *device, const QByteArray &msg, ExtraInfo info)
{
    auto *dev = checked(device, msg);
    if (!dev)
        return ERR_UNSUPPORTED_CMD;
    // The request itself is the command; value bytes in the message are ignored, as they are for
    // homing and disabling.
    dev->addResetFault(info.conn->slvId());
    return SUCCESS;
}

ErrCode sendDisableMsg(void *device, const QByteArray &msg, ExtraInfo info)
{
    auto *dev = checked(device, msg);
    if (!dev)
        return ERR_UNSUPPORTED_CMD;
    dev->addDisableSlvTask(info.conn->slvId());
    return SUCCESS;
}

ErrCode sendUInt16PDOCtrlWord(void *device, const QByteArray &msg, ExtraInfo info)
{
    auto *dev = checked(device, msg);
    if (!dev)
        return ERR_UNSUPPORTED_CMD;
    // A message that ends after its first 4 bytes sets the control word to 0.
    const uint16_t v = valueAt<uint16_t>(msg);
    qCDebug(lcConnectionsTrace) << "in sendUInt16PDOCtrlWord val = " << Qt::hex << v;
    dev->addCtrlWordSetTask(info.conn->slvId(), v);
    return SUCCESS;
}

ErrCode sendInt32PDOTarPos(void *device, const QByteArray &msg, ExtraInfo info)
{
    auto *dev = checked(device, msg);
    if (!dev)
        return ERR_UNSUPPORTED_CMD;
    dev->addTarPosSetTask(info.conn->slvId(), valueAt<int32_t>(msg));
    return SUCCESS;
}

ErrCode sendInt32PDOTarVel(void *device, const QByteArray &msg, ExtraInfo info)
{
    auto *dev = checked(device, msg);
    if (!dev)
        return ERR_UNSUPPORTED_CMD;
    // Queued in drive units, so a request for 100 is set as 65536.
    dev->addTarSpdSetTask(info.conn->slvId(), int(toDriveVelocity(valueAt<int32_t>(msg))));
    return SUCCESS;
}

ErrCode sendInt16PDOTarTor(void *device, const QByteArray &msg, ExtraInfo info)
{
    auto *dev = checked(device, msg);
    if (!dev)
        return ERR_UNSUPPORTED_CMD;
    // Read with sign, so the bytes 9C FF ask for -100 on a little-endian host.
    dev->addTarTorSetTask(info.conn->slvId(), valueAt<int16_t>(msg));
    return SUCCESS;
}

ErrCode sendInt8RunModeMsg(void *device, const QByteArray &msg, ExtraInfo info)
{
    auto *dev = checked(device, msg);
    if (!dev)
        return ERR_UNSUPPORTED_CMD;
    // A single signed byte is used; whatever follows it in the message is ignored.
    dev->addCtrlModeSetTask(info.conn->slvId(), valueAt<int8_t>(msg));
    return SUCCESS;
}

ErrCode recvInt16PDOAcuCurr(void *device, const QByteArray &msg, ExtraInfo info)
{
    // The process image carries no current: read the drive's current actual value itself.
    if (!device) {
        qCDebug(lcConnections) << "无效的设备指针";
        return ERR_UNSUPPORTED_CMD;
    }
    return sdoRead(device, msg, info, 2);
}

ErrCode recvInt16PDOAcuTor(void *device, const QByteArray &, ExtraInfo info)
{
    return processPDORecv(device, info, ecatobj::Handler::PdoTorque);
}

ErrCode recvInt32PDOAcuSpd(void *device, const QByteArray &, ExtraInfo info)
{
    return processPDORecv(device, info, ecatobj::Handler::PdoSpeed);
}

ErrCode recvInt32PDOAcuPos(void *device, const QByteArray &msg, ExtraInfo info)
{
    // The fallback reads the object named in the message, so a position request must carry index
    // and subindex. Torque and speed requests have no such fallback and ignore the message.
    if (device && static_cast<ECMPCIEDevice *>(device)->busInPreOp())
        return sdoRead(device, msg, info, 4); // no exchange runs in PRE_OP
    return processPDORecv(device, info, ecatobj::Handler::PdoPosition);
}

ErrCode recvInt16SDOMsg(void *device, const QByteArray &msg, ExtraInfo info)
{
    return sdoRead(device, msg, info, 2);
}

ErrCode recvInt32SDOMsg(void *device, const QByteArray &msg, ExtraInfo info)
{
    return sdoRead(device, msg, info, 4);
}

ErrCode recvVersionSDOMsg(void *device, const QByteArray &msg, ExtraInfo info)
{
    const uint16_t index = valueAt<uint16_t>(msg, 1);
    const uint8_t sub = valueAt<uint8_t>(msg, 3);
    // Checked before the device, so a request lacking both reports the missing connection.
    if (!info.conn || !info.conn->hasController())
        return ERR_ROUTE_WITHOUT_CONN;
    if (!device) {
        qCDebug(lcConnections) << "无效的设备指针";
        return ERR_UNSUPPORTED_CMD;
    }
    auto *dev = static_cast<ECMPCIEDevice *>(device);
    QPointer<MasterECanConn> conn = info.conn;
    const int slvId = info.conn->slvId();
    const uint32_t rsp = info.rspCode;
    auto task = std::make_shared<SeqTask>();
    task->setStep([dev, conn, slvId, rsp, index, sub] {
        // The 33 bytes are what eleven replies of 3 characters carry. Zeroing the buffer pads a
        // shorter text with NULs.
        char text[33] = {};
        const int p = dev->card().getPhyIdFromLogId(slvId);
        const int ret = p >= 0 ? ECM_EcatSdoRead(uint8_t(p), index, sub, 33, kSdoTimeout, text) : 0;
        if (ret <= 0) { // 0 or a negative code: not read
            qCDebug(lcConnections) << "读失败" << "ret = " << ret << "index = " << Qt::hex << index << " subidx = " << sub << Qt::dec
                     << " val = " << QByteArray(text, 33);
            emit dev->signalRcvSDOData(abortReply(conn, rsp));
            return;
        }
        // The callable may run after this step has returned, when the stack buffer no longer
        // exists, so it gets its own copy.
        const QByteArray bytes(text, 33);
        emit dev->signalRcvSDOData(wrap([conn, rsp, bytes] {
            if (!conn)
                return;
            // Each reply carries its number and three characters: number 1 holds bytes 0 to 2,
            // number 11 bytes 30 to 32. The receiver can join the text by number. All eleven are
            // sent even when the text is short.
            for (int k = 1; k <= 11; ++k) {
                QByteArray frame = MasterECanConn::replyFrame(rsp, 0, 0);
                frame.append(char(k));
                frame.append(bytes.mid(3 * (k - 1), 3));
                conn->deliverReply(frame);
            }
        }));
    });
    dev->pushNonRealtime(task);
    return SUCCESS;
}

ErrCode sendSDOMsgShort(void *device, const QByteArray &msg, ExtraInfo info)
{
    // The 2 says how the request's value is read; the width written to the drive comes from the
    // object table when it has one.
    return sdoWrite(device, msg, info, 2);
}

ErrCode sendSDOMsgInt(void *device, const QByteArray &msg, ExtraInfo info)
{
    return sdoWrite(device, msg, info, 4);
}

// A one-byte object with nothing to report back (the brake): written, not read back.
ErrCode sendSDOMsgByte(void *device, const QByteArray &msg, ExtraInfo info)
{
    const SdoTarget t = MasterECanConn::parseSDOMsg(device, msg, info);
    if (!t.valid)
        return ERR_UNSUPPORTED_CMD;
    // Width 1 makes the write task send just the low byte. With no read-back, a failure shows up
    // only in the log.
    t.device->addNonRealtimeTaskFront(
        createSDOWriteTask(t.device, int(t.slvId), t.index, t.subIndex, valueAt<int8_t>(msg), 1));
    return SUCCESS;
}

ErrCode sendSDOProfileSpeed(void *device, const QByteArray &msg, ExtraInfo info)
{
    qCDebug(lcConnectionsTrace) << "in sendSDOProfileSpeed";
    auto *dev = checked(device, msg);
    if (!dev)
        return ERR_UNSUPPORTED_CMD;
    // Read without sign and scaled in 64 bits, so an input with its top bit set is not taken for a
    // negative speed.
    const int64_t scaled = toDriveVelocity(int64_t(valueAt<uint32_t>(msg)));
    const int slvId = info.conn->slvId();
    const uint16_t index = valueAt<uint16_t>(msg, 1);
    const uint8_t sub = valueAt<uint8_t>(msg, 3);
    // The trailing call runs the write inside this task instead of queuing it, so the ramp limit
    // and the drive's object are set one after the other from the same number, the low 32 bits of
    // the scaled value. No reply is sent.
    dev->addPreExchangeTask([dev, slvId, index, sub, scaled] {
        const int32_t low = int32_t(uint32_t(uint64_t(scaled)));
        dev->ramp().setRampMaxStep(slvId, low);
        createSDOWriteTask(dev, slvId, index, sub, low, 4)();
    });
    return SUCCESS;
}

} // namespace ecathandlers
