// The other PC of the two-process agent tests: an agent server on 127.0.0.1 (a free port) with a
// simulated CAN bus behind it, joint module 5 on channel 0 of ControlCAN adapter 0 (with
// "--joints N": modules 1 to N there instead), serving the loopback clients its operator allowed.
// Prints "agent peer ready <port>" and serves until its standard input closes or it is terminated.
#include "LocalAgentApi.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"
#include "SimJointModule.h"
#include "connections/UdpServerAgent.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const qsizetype jointsAt = args.indexOf(QStringLiteral("--joints"));
    const int joints = jointsAt > 0 && jointsAt + 1 < args.size() ? args[jointsAt + 1].toInt() : 0;
    if (jointsAt > 0 && (joints < 1 || joints > 32)) {
        std::fprintf(stderr, "--joints takes 1 to 32\n");
        return 2;
    }
    SimCanBus bus;
    bus.addAdapter(SimCanBus::Kind::ControlCan, 0, 2);
    for (int id = joints > 0 ? 1 : 5; id <= (joints > 0 ? joints : 5); ++id) {
        SimJointModule::Config joint;
        joint.moduleId = uint32_t(id);
        joint.identity.modelNumber = 7;
        bus.attachNode(SimCanBus::Kind::ControlCan, 0, 0, std::make_shared<SimJointModule>(joint));
    }
    const std::string endpoint = "/tmp/zem-agent-peer-" + std::to_string(::getpid());
    SimCanBusServer server(bus);
    if (!server.start(endpoint)) {
        std::fprintf(stderr, "cannot serve the CAN bus at %s\n", endpoint.c_str());
        return 1;
    }
    SimCanLink::setEndpoint(endpoint);

    LocalAgentServerAddr addr{};
    std::strcpy(addr.ip, "127.0.0.1");
    if (LocalAgent_OpenServer(&addr) == 0 || !LocalAgent_Server()) {
        std::fprintf(stderr, "cannot open the agent server\n");
        return 1;
    }
    // The other PC's operator has allowed this one, which sends from the test's listed addresses.
    LocalAgent_Server()->setAllowedClients(
        {QHostAddress(QHostAddress::LocalHost), QHostAddress("127.0.0.2"), QHostAddress("127.0.0.3")});
    std::printf("agent peer ready %d\n", int(LocalAgent_Server()->boundPort()));
    std::fflush(stdout);

    // The test ends the peer by closing its input (or by terminating it).
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char c;
        if (::read(STDIN_FILENO, &c, 1) <= 0)
            QCoreApplication::quit();
    });
    const int rc = app.exec();
    LocalAgent_Close();
    LocalAgent_ServerDis();
    return rc;
}
