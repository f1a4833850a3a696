// The device bench program that the run command starts: the app must find its devices out of
// the box. It runs here with a runtime directory of its own, so a bench the user runs is not met.
#include "EcatSlaveCount.h"
#include "EcmUsbSlaveCount.h"
#include "TestWait.h"
#include "platform/ControlCanLib.h"
#include "platform/EcmXfuLib.h"
#include "platform/NextwUsbLib.h"
#include "platform/SimCanLink.h"
#include "platform/SimEcatLink.h"
#include "platform/SimEcmUsbLink.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(BenchProgram, ServesTheCanBusTheEthercatCardAndTheUsbBoxWithTwoJointsEach)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcess bench;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    bench.setProcessEnvironment(env);
    bench.start(QStringLiteral(ZEM_BENCH_EXE), {});
    ASSERT_TRUE(bench.waitForStarted());
    ASSERT_TRUE(zem::test::waitUntil([&] {
        bench.waitForReadyRead(10);
        return bench.readAllStandardOutput().contains("bench ready") || bench.state() != QProcess::Running;
    }, 20000));
    ASSERT_EQ(bench.state(), QProcess::Running);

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
    bench.terminate();
    EXPECT_TRUE(bench.waitForFinished(10000));
    EXPECT_EQ(bench.exitCode(), 0) << bench.readAllStandardError().toStdString();
}
