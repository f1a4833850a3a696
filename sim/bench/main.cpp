// The device bench: hosts the simulated devices so that the app finds them as it would find
// hardware. It runs until it is terminated.
#include "SimCanBus.h"
#include "SimCanBusDefaults.h"
#include "SimCanBusServer.h"
#include "SimEcatCard.h"
#include "SimEcatCardServer.h"
#include "SimEcatDrive.h"
#include "SimEcmUsbBox.h"
#include "SimEcmUsbBoxServer.h"
#include "SimHandArmBench.h"
#include "SimHumanoid.h"
#include "SimJointBench.h"
#include "SimJointModule.h"
#include "SimLog.h"

#include "platform/SimEcatWire.h"
#include "platform/SimEcmUsbWire.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] auto n = ::write(signalPipe[1], &c, 1);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zem_bench"));
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption frictionOption(QStringLiteral("static-friction"),
                                            QStringLiteral("Breakaway torque of the joint modules' outputs, Nm."),
                                            QStringLiteral("Nm"), QStringLiteral("0"));
    options.addOption(frictionOption);
    options.process(app);
    bool frictionOk = false;
    const double staticFriction = options.value(frictionOption).toDouble(&frictionOk);
    if (!frictionOk || staticFriction < 0) {
        std::fprintf(stderr, "--static-friction takes a torque of 0 Nm or more\n");
        return 2;
    }

    // Quit cleanly on SIGINT/SIGTERM so simulated devices release their endpoints.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
            char c;
            [[maybe_unused]] auto n = ::read(signalPipe[0], &c, 1);
            QCoreApplication::quit();
        });
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
    }

    SimCanBus canBus;
    addDefaultCanBusSetup(canBus);
    addDefaultJoints(canBus, staticFriction);
    // A joint left at 500 kbit/s: found by a search at that rate and by the bit-rate detection.
    SimJointModule::Config slowJoint;
    slowJoint.moduleId = 12;
    slowJoint.bitRateKbps = 500;
    slowJoint.identity.modelNumber = 9;
    slowJoint.identity.encoders = 2;
    canBus.attachNode(SimCanBus::Kind::ControlCan, 0, 0, std::make_shared<SimJointModule>(slowJoint));
    SimCanBusServer canServer(canBus);
    if (!canServer.start(simcan::defaultEndpoint()))
        qCWarning(lcSim).noquote() << QString::asprintf("CAN bus: cannot serve %s", simcan::defaultEndpoint().c_str());

    // The EtherCAT master card with two joint modules.
    SimEcatCard ecatCard;
    ecatCard.addSlave(std::make_shared<SimEcatDrive>());
    ecatCard.addSlave(std::make_shared<SimEcatDrive>());
    SimEcatCardServer ecatServer(ecatCard);
    if (!ecatServer.start(simecat::defaultEndpoint()))
        qCWarning(lcSim).noquote() << QString::asprintf("EtherCAT card: cannot serve %s", simecat::defaultEndpoint().c_str());

    // The USB EtherCAT master box with two joint modules.
    auto usbBox = SimEcmUsbBox::withDrives(2);
    SimEcmUsbBoxServer usbServer(*usbBox);
    if (!usbServer.start(simecmusb::defaultEndpoint()))
        qCWarning(lcSim).noquote() << QString::asprintf("USB EtherCAT box: cannot serve %s", simecmusb::defaultEndpoint().c_str());

    SimHandArmBench handArm(canBus);
    if (handArm.handPort().isEmpty())
        qCWarning(lcSim).noquote() << "hand: cannot publish its serial port";
    if (!handArm.armListening())
        qCWarning(lcSim).noquote() << "arm: cannot listen on 127.0.0.1:9999";

    // The humanoid's JSON bridge server, reached by typing its address into the address dialog.
    SimHumanoid humanoid(SimHumanoid::Config{QHostAddress(QHostAddress::LocalHost), 9090});
    if (humanoid.listen())
        humanoid.setPublishRateHz(10);
    else
        qCWarning(lcSim).noquote() << "humanoid: cannot listen on 127.0.0.1:9090";

    std::printf("bench ready\n");
    std::fflush(stdout);
    return app.exec();
}
