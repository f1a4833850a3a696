/*
 * Puts the same set of simulated nodes on both adapter kinds: joint modules from a small table,
 * then a CANopen drive. Each pass builds new nodes, so the two adapters share no joint state: one
 * moved through the first stays put on the second. Friction is set before a module is attached.
 */
#include "SimJointBench.h"

#include "SimCanBus.h"
#include "SimCanOpenDrive.h"
#include "SimJointModule.h"

void addDefaultJoints(SimCanBus &bus, double staticFrictionNm)
{
    using Kind = SimCanBus::Kind;
    struct Joint {
        uint32_t id;
        int8_t model;
        bool bVariant;
        int32_t ratio;
    };
    const Joint joints[] = {{3, 5, false, 101}, {4, 6, true, 81}, {5, 7, false, 51}};
    for (Kind kind : {Kind::ControlCan, Kind::Pcan}) {
        for (const Joint &j : joints) {
            SimJointModule::Config c;
            c.moduleId = j.id;
            c.identity.modelNumber = j.model;
            c.identity.bVariant = j.bVariant;
            c.identity.ratio = j.ratio;
            c.identity.encoders = 2; // as the workspace takes its joints
            // The id is padded to four digits: id 3 gives ZM-SIM-0003.
            c.serialNumber = QByteArray("ZM-SIM-") + QByteArray::number(j.id).rightJustified(4, '0');
            auto module = std::make_shared<SimJointModule>(c);
            module->withState([&](SimJointState &s) { s.setStaticFriction(staticFrictionNm, staticFrictionNm); });
            bus.attachNode(kind, 0, 0, module);
        }
        SimCanOpenDrive::Config d;
        d.nodeId = 8;
        d.identity.encoders = 2;
        bus.attachNode(kind, 0, 0, std::make_shared<SimCanOpenDrive>(d));
    }
}
