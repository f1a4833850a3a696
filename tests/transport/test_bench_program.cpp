// The device bench program that the run command starts: the app must find its devices out of
// the box. It runs here with a runtime directory of its own, so a bench the user runs is not met.
#include "EcatSlaveCount.h"
#include "EcmUsbSlaveCount.h"
#include "ProgramThread.h"
#include "platform/ControlCanLib.h"
#include "platform/EcmXfuLib.h"
#include "platform/NextwUsbLib.h"
#include "platform/SimCanLink.h"
#include "platform/SimEcatLink.h"
#include "platform/SimEcmUsbLink.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(BenchProgram, ServesTheCanBusTheEthercatCardAndTheUsbBoxWithTwoJointsEach)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // From a thread of its own: the counts below run threads and locks on this one.
    zem::test::ProgramThread bench(QStringLiteral(ZEM_BENCH_EXE), env, "bench ready", 20000);
    ASSERT_TRUE(bench.waitUntilReady());

    const std::string dir = runtime.path().toStdString();
    SimCanLink::setEndpoint(dir + "/zem-sim-can-bus");
    SimEcatLink::setEndpoint(dir + "/zem-sim-ecat-card");
    SimEcmUsbLink::setEndpoint(dir + "/zem-sim-ecm-usb");
    setEcmCardBackend(nullptr);
    setNextwUsbBackend(nullptr);

    EXPECT_EQ(VCI_OpenDevice(VCI_USBCAN2, 0, 0), 1u) << "the CAN adapter of the bench";
    VCI_CloseDevice(VCI_USBCAN2, 0);
    EXPECT_EQ(countCardSlaves(1, 3000), 2);
    SimEcatLink::processLink().disconnect();
    EXPECT_EQ(countUsbBoxSlaves(3000), 2);

    SimCanLink::setEndpoint(dir + "/none");
    SimEcatLink::setEndpoint(dir + "/none");
    SimEcmUsbLink::setEndpoint(dir + "/none");
    bench.stop();
    EXPECT_TRUE(bench.finished());
    EXPECT_EQ(bench.exitCode(), 0) << bench.standardError().toStdString();
}
