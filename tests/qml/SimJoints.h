#pragma once

// The simulated joint modules of the QML runners, reachable from the tests as `SimJoints`: own-
// protocol modules 3, 4 and 5 at 1000 kbit/s and 12 at 500 kbit/s, and a CANopen drive (node 7),
// on channel 0 of ControlCAN adapter 0 of an in-process bus served on a local socket.
#include "CanDeviceMng.h"
#include "MotorTypeHelper.h"
#include "ParaTypeTables.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"
#include "SimCanOpenDrive.h"
#include "SimHandCanNode.h"
#include "SimJointModule.h"
#include "coders/JointFrameTable.h"

#include <QObject>
#include <QVariantMap>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

class SimJoints : public QObject
{
    Q_OBJECT
public:
    explicit SimJoints(bool withCanOpenDrive, QObject *parent = nullptr)
        : QObject(parent), m_withDrive(withCanOpenDrive)
    {
        m_bus.addAdapter(SimCanBus::Kind::ControlCan, 0, 2);
        reset();
        m_endpoint = "/tmp/zem-qml-joints-" + std::to_string(::getpid());
        m_server = std::make_unique<SimCanBusServer>(m_bus);
        m_server->start(m_endpoint);
        SimCanLink::setEndpoint(m_endpoint);
    }
    ~SimJoints() override
    {
        CanDeviceMng::instance().releaseAllCanDevices();
        m_server.reset();
    }

    // Fresh modules for a test file.
    Q_INVOKABLE void reset()
    {
        m_bus.setAdapterPresent(SimCanBus::Kind::ControlCan, 0, true);
        for (auto &[id, node] : m_joints)
            m_bus.detachNode(node.get());
        m_joints.clear();
        if (m_drive)
            m_bus.detachNode(m_drive.get());
        m_drive.reset();
        if (m_hand)
            m_bus.detachNode(m_hand.get());
        m_hand.reset();
        if (m_withDrive)
            addDrive();
        add(3, 7, false, 1000);
        add(4, 26, true, 1000);
        add(5, 19, false, 1000);
        add(12, 9, false, 500);
    }
    Q_INVOKABLE int param(int moduleId, int getType)
    {
        int value = INT32_MIN;
        ParaTypeInfo slot;
        if (!paratables::info(static_cast<uint16_t>(getType), slot))
            return value;
        withJoint(moduleId, [&](SimJointState &s) {
            value = s.readParam(static_cast<uint8_t>(slot.group), static_cast<uint8_t>(slot.index));
        });
        return value;
    }
    // The value the module comes back with after a power cycle: what it saved.
    Q_INVOKABLE int savedParam(int moduleId, int getType)
    {
        int value = INT32_MIN;
        ParaTypeInfo slot;
        if (!paratables::info(static_cast<uint16_t>(getType), slot))
            return value;
        withJoint(moduleId, [&](SimJointState &s) {
            SimJointState copy = s;
            copy.powerCycle();
            value = copy.readParam(static_cast<uint8_t>(slot.group), static_cast<uint8_t>(slot.index));
        });
        return value;
    }
    // The CAN id the module takes at its next power-on: the one it saved.
    Q_INVOKABLE int savedCanId(int moduleId)
    {
        int group = 0, index = 0;
        if (!paratables::writeSlot(MotorTypeHelper::SET_CAN_ID, group, index))
            return -1;
        int value = -1;
        withJoint(moduleId, [&](SimJointState &s) {
            SimJointState copy = s;
            copy.powerCycle();
            value = copy.readParam(static_cast<uint8_t>(group), static_cast<uint8_t>(index));
        });
        return value;
    }
    Q_INVOKABLE int runModeIndex(int moduleId)
    {
        int mode = -1;
        withJoint(moduleId, [&](SimJointState &s) { mode = s.runModeIndex(); });
        return mode;
    }
    Q_INVOKABLE double speed(int moduleId)
    {
        double v = 0;
        withJoint(moduleId, [&](SimJointState &s) { v = s.speed(); });
        return v;
    }
    // The last PT command a module (or the drive, id 7) decoded: kp, kd, position, speed, torque,
    // count; the mode index and output position and speed with it.
    Q_INVOKABLE QVariantMap pt(int moduleId)
    {
        QVariantMap out;
        withJoint(moduleId, [&](SimJointState &s) {
            const auto c = s.ptCommand();
            out = {{"kp", c.kp}, {"kd", c.kd}, {"position", c.position}, {"speed", c.speed},
                   {"torque", c.torque}, {"count", c.count}, {"mode", s.runModeIndex()},
                   {"outputPosition", s.outputPositionRad()}, {"outputSpeed", s.outputSpeedRad()}};
        });
        return out;
    }
    Q_INVOKABLE double position(int moduleId)
    {
        double v = 0;
        withJoint(moduleId, [&](SimJointState &s) { v = s.position(); });
        return v;
    }
    Q_INVOKABLE bool writeParam(int moduleId, int getType, int value)
    {
        ParaTypeInfo slot;
        bool ok = false;
        if (paratables::info(static_cast<uint16_t>(getType), slot))
            withJoint(moduleId, [&](SimJointState &s) {
                ok = s.writeParam(static_cast<uint8_t>(slot.group), static_cast<uint8_t>(slot.index), value);
            });
        return ok;
    }
    // Breakaway torque of a module's output per direction (Nm; 0 for none).
    Q_INVOKABLE void setStaticFriction(int moduleId, double forwardNm, double reverseNm)
    {
        withJoint(moduleId, [&](SimJointState &s) { s.setStaticFriction(forwardNm, reverseNm); });
    }
    // The module's working values become the ones it comes back with after a power cycle.
    Q_INVOKABLE void save(int moduleId)
    {
        withJoint(moduleId, [](SimJointState &s) { s.save(); });
    }
    // Power off and on: the module drops off the bus for the moment and starts from its saved values.
    Q_INVOKABLE void powerCycle(int moduleId)
    {
        if (m_joints.count(moduleId))
            m_bus.powerCycle(m_joints[moduleId].get());
    }
    // The model's own answer to a speed step from where the module is now: the milliseconds
    // until its speed first lies within `tolerance` of `target` (-1: not within 5 s).
    Q_INVOKABLE double speedSettleMs(int moduleId, int target, int tolerance)
    {
        double ms = -1;
        withJoint(moduleId, [&](SimJointState &s) {
            SimJointState copy = s;
            copy.command(SimJointState::Mode::Speed, target);
            for (int step = 1; step <= 50000; ++step) {
                copy.advance(0.0001);
                if (std::abs(copy.speed() - target) <= tolerance) {
                    ms = step * 0.1;
                    return;
                }
            }
        });
        return ms;
    }
    // Off the bus until plugged back in: the host's keep-alive then loses the module.
    Q_INVOKABLE void unplug(int moduleId)
    {
        if (m_joints.count(moduleId))
            m_bus.detachNode(m_joints[moduleId].get());
    }
    Q_INVOKABLE void plug(int moduleId)
    {
        if (m_joints.count(moduleId))
            m_bus.attachNode(SimCanBus::Kind::ControlCan, 0, 0, m_joints[moduleId]);
    }
    // The ControlCAN adapter pulled out (false) or put back: its users lose their links.
    Q_INVOKABLE void setAdapterPresent(bool present) { m_bus.setAdapterPresent(SimCanBus::Kind::ControlCan, 0, present); }
    // The bootloader side of a module: refusals to come, the last image taken whole (as Latin-1
    // text, byte for byte) and the number of downloads taken.
    Q_INVOKABLE void refuseNextBlocks(int moduleId, int count)
    {
        if (m_joints.count(moduleId))
            m_joints[moduleId]->refuseNextBlocks(count);
    }
    Q_INVOKABLE QString firmwareImage(int moduleId) const
    {
        auto it = m_joints.find(moduleId);
        return it == m_joints.end() ? QString() : QString::fromLatin1(it->second->firmwareImage());
    }
    Q_INVOKABLE int firmwareDownloads(int moduleId) const
    {
        auto it = m_joints.find(moduleId);
        return it == m_joints.end() ? -1 : it->second->firmwareDownloads();
    }
    // A user turning a freed joint's output to `degrees`; false when the joint holds (not freed).
    Q_INVOKABLE bool moveByHand(int moduleId, double degrees)
    {
        bool moved = false;
        withJoint(moduleId, [&](SimJointState &s) { moved = s.moveByHand(degrees); });
        return moved;
    }
    // A dexterous hand with CAN id `handId` on channel `channel` (1000 kbit/s), until the next reset.
    Q_INVOKABLE void addHand(int handId, int channel)
    {
        if (m_hand)
            m_bus.detachNode(m_hand.get());
        m_hand = std::make_shared<SimHandCanNode>(static_cast<uint32_t>(handId), nullptr);
        m_bus.attachNode(SimCanBus::Kind::ControlCan, 0, channel, m_hand);
    }
    Q_INVOKABLE double fingerPosition(int finger) { return m_hand ? m_hand->hand().position(finger) : -1; }
    Q_INVOKABLE void bendFinger(int finger, double position)
    {
        if (m_hand)
            m_hand->hand().moveByHand(finger, position);
    }
    Q_INVOKABLE void raiseError(int moduleId, int bits)
    {
        if (m_joints.count(moduleId))
            m_joints[moduleId]->raiseError(static_cast<uint32_t>(bits));
    }
    Q_INVOKABLE int errorWord(int moduleId)
    {
        int word = -1;
        withJoint(moduleId, [&](SimJointState &s) { word = static_cast<int>(s.errorWord()); });
        return word;
    }
    // One more module (model 19) on channel 0 until the next reset; `encoders` 2 gives it an output
    // encoder, whose counts (262144 an output turn) its position loop then reports.
    Q_INVOKABLE void addJoint(int moduleId, int encoders)
    {
        if (m_joints.count(moduleId))
            m_bus.detachNode(m_joints[moduleId].get());
        add(static_cast<uint32_t>(moduleId), 19, false, 1000, encoders);
    }
    // One more module (model 19) on channel 0 until the next reset whose hardware (version
    // ...0a05) has the piecewise PID.
    Q_INVOKABLE void addPiecewisePidJoint(int moduleId)
    {
        if (m_joints.count(moduleId))
            m_bus.detachNode(m_joints[moduleId].get());
        add(static_cast<uint32_t>(moduleId), 19, false, 1000, 1, 0x01020A05);
    }
    // A CANopen drive (node `nodeId`, model 9) on channel 0 until the next reset, for a bench
    // made without one.
    Q_INVOKABLE void addCanOpenDrive(int nodeId)
    {
        if (m_drive)
            m_bus.detachNode(m_drive.get());
        addDrive(static_cast<uint32_t>(nodeId));
    }
    // What reached a module: its run-mode frames, oldest first, each {msg (the frame's name),
    // value, second, controlWord}; the drive's: every object written, {index, sub, value}.
    Q_INVOKABLE QVariantList runCommands(int moduleId) const
    {
        QVariantList out;
        const auto it = m_joints.find(moduleId);
        if (it == m_joints.end())
            return out;
        for (const SimJointModule::RunCommand &c : it->second->runCommands()) {
            out.append(QVariantMap{{"msg", runFrameName(c.msg)},
                                   {"value", c.value},
                                   {"second", c.second},
                                   {"controlWord", c.controlWord}});
        }
        return out;
    }
    Q_INVOKABLE void clearRunCommands(int moduleId)
    {
        if (m_joints.count(moduleId))
            m_joints[moduleId]->clearRunCommands();
    }
    // The drive's writes of one object (index), oldest first; all when index is 0.
    Q_INVOKABLE QVariantList driveWrites(int index) const
    {
        QVariantList out;
        if (!m_drive)
            return out;
        for (const SimCanOpenDrive::ObjectWrite &w : m_drive->writes()) {
            if (index == 0 || w.index == index)
                out.append(QVariantMap{{"index", w.index}, {"sub", w.sub}, {"value", w.value}});
        }
        return out;
    }
    Q_INVOKABLE void clearDriveWrites()
    {
        if (m_drive)
            m_drive->clearWrites();
    }
    // The joint stands at `counts` of its position loop (before its offset), at rest.
    Q_INVOKABLE void placeAt(int moduleId, double counts)
    {
        withJoint(moduleId, [&](SimJointState &s) { s.placeAt(counts); });
    }
    // The position the module reports, in the counts of its position loop.
    Q_INVOKABLE double loopPosition(int moduleId)
    {
        double v = 0;
        withJoint(moduleId, [&](SimJointState &s) { v = s.loopPosition(); });
        return v;
    }

    // What the host has sent on the channel so far: a mark for wire().
    Q_INVOKABLE double wireMark() const
    {
        return double(m_bus.hostFrameCount(SimCanBus::Kind::ControlCan, 0, 0));
    }
    // The commands the host sent to a module (or to the drive, id 7) after `mark`, decoded with
    // the wire table: {msg: the JointMsg number, <field name>: value, ...}; for the drive's SDO
    // writes {sdo: object index, sub, value (signed at the written width)}.
    Q_INVOKABLE QVariantList wire(int moduleId, double mark) const
    {
        const auto frames = m_bus.hostFrames(SimCanBus::Kind::ControlCan, 0, 0);
        const uint64_t total = m_bus.hostFrameCount(SimCanBus::Kind::ControlCan, 0, 0);
        const uint64_t first = total - frames.size();
        const bool drive = m_drive && moduleId == static_cast<int>(m_drive->nodeId());
        QVariantList out;
        for (size_t i = 0; i < frames.size(); ++i) {
            if (first + i < static_cast<uint64_t>(mark))
                continue;
            const simcan::Frame &f = frames[i];
            if (drive) {
                if (f.id != 0x600u + static_cast<uint32_t>(moduleId) || f.len < 8)
                    continue;
                const uint8_t cmd = f.data[0];
                const int width = cmd == 0x2F ? 1 : cmd == 0x2B ? 2 : cmd == 0x23 ? 4 : 0;
                if (width == 0)
                    continue; // reads and answers
                uint32_t raw = 0;
                std::memcpy(&raw, f.data + 4, 4);
                const int value = width == 1 ? int(int8_t(raw)) : width == 2 ? int(int16_t(raw)) : int(int32_t(raw));
                out.append(QVariantMap{{"sdo", f.data[1] | (f.data[2] << 8)}, {"sub", f.data[3]}, {"value", value}});
                continue;
            }
            if (f.id != static_cast<uint32_t>(moduleId))
                continue;
            uint8_t p[16] = {};
            int len = 0;
            const QByteArray bytes(reinterpret_cast<const char *>(f.data), f.len);
            const JointFrameDef *def =
                jointframe::decode(JointDir::ToModule, JointChannel::Normal, bytes, p, sizeof p, &len);
            if (!def)
                continue;
            QVariantMap m{{"msg", static_cast<int>(def->msg)}};
            int at = 0;
            for (int k = 0; k < def->fieldCount && at < len; ++k) {
                const JointField &field = def->fields[k];
                int64_t v = 0;
                if (field.width == 1)
                    v = field.isSigned ? int8_t(p[at]) : p[at];
                else if (field.width == 2)
                    v = field.isSigned ? int16_t(jointframe::readU16(p + at)) : jointframe::readU16(p + at);
                else if (field.width == 4)
                    v = field.isSigned ? int64_t(jointframe::readI32(p + at)) : int64_t(uint32_t(jointframe::readI32(p + at)));
                m.insert(QString::fromLatin1(field.name), double(v));
                at += field.width == 0 ? len - at : field.width;
            }
            out.append(m);
        }
        return out;
    }

private:
    static QString runFrameName(JointMsg msg)
    {
        switch (msg) {
        case JointMsg::ModeSwitch: return QStringLiteral("ModeSwitch");
        case JointMsg::TargetCurrent: return QStringLiteral("TargetCurrent");
        case JointMsg::TargetTorque: return QStringLiteral("TargetTorque");
        case JointMsg::TargetSpeed: return QStringLiteral("TargetSpeed");
        case JointMsg::TargetPosition: return QStringLiteral("TargetPosition");
        case JointMsg::TargetPositionOut: return QStringLiteral("TargetPositionOut");
        case JointMsg::ProfilePosition: return QStringLiteral("ProfilePosition");
        case JointMsg::ProfilePosition8: return QStringLiteral("ProfilePosition8");
        case JointMsg::ProfileSpeed: return QStringLiteral("ProfileSpeed");
        case JointMsg::ProfileTorque: return QStringLiteral("ProfileTorque");
        case JointMsg::CspTarget: return QStringLiteral("CspTarget");
        case JointMsg::CssTarget: return QStringLiteral("CssTarget");
        case JointMsg::CstTarget: return QStringLiteral("CstTarget");
        default: return QString::number(int(msg));
        }
    }
    void withJoint(int moduleId, const std::function<void(SimJointState &)> &f)
    {
        if (m_drive && moduleId == static_cast<int>(m_drive->nodeId()))
            m_drive->withState(f);
        else if (m_joints.count(moduleId))
            m_joints[moduleId]->withState(f);
    }
    void addDrive(uint32_t nodeId = 7)
    {
        SimCanOpenDrive::Config dc;
        dc.nodeId = nodeId;
        dc.identity.modelNumber = 9;
        m_drive = std::make_shared<SimCanOpenDrive>(dc);
        m_bus.attachNode(SimCanBus::Kind::ControlCan, 0, 0, m_drive);
    }
    void add(uint32_t id, int8_t model, bool variant, uint32_t kbps, int encoders = 1,
             int32_t hardwareVersion = SimJointState::Identity{}.hardwareVersion)
    {
        SimJointModule::Config c;
        c.moduleId = id;
        c.bitRateKbps = kbps;
        c.identity.modelNumber = model;
        c.identity.bVariant = variant;
        c.identity.encoders = encoders;
        c.identity.hardwareVersion = hardwareVersion;
        auto node = std::make_shared<SimJointModule>(c);
        m_bus.attachNode(SimCanBus::Kind::ControlCan, 0, 0, node);
        m_joints[static_cast<int>(id)] = node;
    }

    SimCanBus m_bus;
    std::unique_ptr<SimCanBusServer> m_server;
    std::string m_endpoint;
    std::map<int, std::shared_ptr<SimJointModule>> m_joints;
    std::shared_ptr<SimCanOpenDrive> m_drive;
    std::shared_ptr<SimHandCanNode> m_hand;
    bool m_withDrive = false;
};

