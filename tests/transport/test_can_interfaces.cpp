// The two adapter drivers, unchanged, on CAN interfaces reached through Qt Serial Bus: frames
// and flags both ways, the adapter mapping, bit rates, bus errors, a vanishing bus and hostile
// traffic, and Qt's own canbusutil as a client nobody here wrote.
#include "CanInterfaceFixture.h"

#include "ControlCanLib.h"
#include "PCANWinInterface.h"
#include "PcanBasicLib.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "ZhcxCANInterface.h"
#include "platform/ThreadHandover.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <atomic>
#include <cstring>
#include <mutex>
#include <set>

namespace {

// The format is set explicitly after the frame is made, so it follows the argument and not the
// size of the id.
QCanBusFrame dataFrame(uint32_t id, const QByteArray &payload, bool extended = false)
{
    QCanBusFrame f(id, payload);
    f.setExtendedFrameFormat(extended);
    return f;
}

// Reads through the ControlCAN stand-in until `count` frames came or the time ran out.
std::vector<VCI_CAN_OBJ> receiveControlCan(DWORD channel, size_t count, int timeoutMs = 2000)
{
    // Frames are added up over several calls, since one call may bring just a part. The result can
    // be shorter than asked for after a timeout, or longer, so callers check its size.
    std::vector<VCI_CAN_OBJ> got;
    zem::test::waitUntil(
        [&] {
            VCI_CAN_OBJ objs[64] = {};
            const DWORD n = VCI_Receive(VCI_USBCAN2, 0, channel, objs, 64, 0);
            // The error value stands in the place of a count. Taken as one, it would make the
            // insert read far past the 64 records.
            if (n != VCI_RECEIVE_ERROR)
                got.insert(got.end(), objs, objs + n);
            return got.size() >= count;
        },
        timeoutMs);
    return got;
}

} // namespace

TEST_F(CanInterfaceTest, DriversFramesReachTheInterfaceWithTheirIdsFlagsAndBytes)
{
    // The peers listen before the drivers open, so the first frame sent is heard too.
    Peer can0(0), can1(1);
    ASSERT_TRUE(can0.connected() && can1.connected());
    ZhcxCANInterface zhcx;
    ASSERT_EQ(zhcx.openDevice(VCI_USBCAN2, 0, 1000), 1);
    ASSERT_EQ(zhcx.initCAN(0), 1);
    ASSERT_EQ(zhcx.startCAN(0), 1);
    PCANWinInterface pcan;
    pcan.openDevice(5, 0, 1000);
    ASSERT_EQ(pcan.initCAN(1), 1) << "handle 0x52 is the second interface";
    ASSERT_EQ(pcan.startCAN(1), 1);

    // Longer than a classic frame can carry, so the last case can ask for 12 bytes without reading
    // past the array.
    const uint8_t bytes[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The length handed in and the length expected are separate because they differ once: 12 bytes
    // are cut to 8. The other cases pair standard and extended ids with data and remote frames,
    // among them two of length 0.
    struct Case {
        uint32_t id;
        uint8_t remote, extended, len;
        int wantLen;
    } cases[] = {
        {0x123, 0, 0, 2, 2}, {0x1ABCDE, 0, 1, 8, 8}, {0x301, 1, 0, 4, 4},
        {0x12345, 1, 1, 0, 0}, {0x7FF, 0, 0, 0, 0},  {0x455, 0, 0, 12, 8},
    };
    for (const Case &c : cases) {
        // Both drivers get the same call on different channels, 0 and 1, so one table serves to
        // check both peers.
        EXPECT_TRUE(zhcx.sendData(0, c.id, c.remote, c.extended, bytes, c.len)) << std::hex << c.id;
        EXPECT_TRUE(pcan.sendData(1, c.id, c.remote, c.extended, bytes, c.len)) << std::hex << c.id;
    }
    const size_t n = std::size(cases);
    ASSERT_TRUE(can0.waitFor(n) && can1.waitFor(n)) << can0.heard.size() << " " << can1.heard.size();
    for (const auto *peer : {&can0, &can1}) {
        // The wait only asks for at least six frames. Exactly six means that neither peer heard
        // the other channel's copies.
        ASSERT_EQ(peer->heard.size(), n) << "each interface hears its own channel only";
        for (size_t i = 0; i < n; ++i) {
            const QCanBusFrame &f = peer->heard[i];
            const Case &c = cases[i];
            EXPECT_EQ(f.frameId(), c.id);
            EXPECT_EQ(f.hasExtendedFrameFormat(), bool(c.extended)) << std::hex << c.id;
            EXPECT_EQ(f.frameType(), c.remote ? QCanBusFrame::RemoteRequestFrame : QCanBusFrame::DataFrame);
            EXPECT_EQ(f.payload().size(), c.wantLen) << std::hex << c.id;
            // A remote frame only asks for data, so its length is compared but not its bytes.
            if (!c.remote) {
                EXPECT_EQ(f.payload(), QByteArray(reinterpret_cast<const char *>(bytes), c.wantLen));
            }
        }
    }
    pcan.closeDevice();
    zhcx.closeDevice();
}

TEST_F(CanInterfaceTest, FramesOnTheInterfaceReachTheReceiveBuffersInOrderWithTheirFlags)
{
    Peer can0(0), can1(1);
    ZhcxCANInterface zhcx;
    ASSERT_EQ(zhcx.openDevice(VCI_USBCAN2, 0, 500), 1);
    ASSERT_EQ(zhcx.initCAN(0), 1);
    // Frames before the start are not for the host yet.
    can0.send(dataFrame(0x10, QByteArray(1, 'x')));
    // Without this pause a count of 0 could just mean that the frame was still on its way.
    QTest::qWait(50);
    EXPECT_EQ(QtCanLink::counts(QtCanLink::Kind::ControlCan, 0).received, 0u);
    ASSERT_EQ(zhcx.startCAN(0), 1);
    ASSERT_EQ(CAN_Initialize(PCAN_USBBUS1 + 1, 0x001C), PCAN_ERROR_OK);
    // Nothing is compared until both peers and their channels are settled, or the first test frame
    // could be lost and shift every index after it.
    ASSERT_TRUE(settle(can0, QtCanLink::Kind::ControlCan, 0) && settle(can1, QtCanLink::Kind::Pcan, 1));

    // The three zero bytes only give the length: the drivers have to report 3 for this frame
    // although it carries no data.
    QCanBusFrame remote(0x2AA, QByteArray(3, '\0'));
    remote.setFrameType(QCanBusFrame::RemoteRequestFrame);
    // One frame of each sort: standard, extended, remote, and an empty one with id 0, so a zero id
    // or length can't be taken for no frame.
    const QCanBusFrame sent[] = {dataFrame(0x181, QByteArray("\x11\x22", 2)),
                                 dataFrame(0x18FF50E5, QByteArray("abcdefgh", 8), true), remote,
                                 dataFrame(0x000, QByteArray())};
    for (const QCanBusFrame &f : sent) {
        ASSERT_TRUE(can0.send(f));
        ASSERT_TRUE(can1.send(f));
    }
    const std::vector<VCI_CAN_OBJ> got = receiveControlCan(0, std::size(sent));
    ASSERT_EQ(got.size(), std::size(sent));
    std::vector<TPCANMsg> msgs;
    zem::test::waitUntil([&] {
        TPCANMsg m{};
        TPCANTimestamp ts{};
        // CAN_Read gives one message a call, so the loop goes on until the status says otherwise.
        // The outer wait then comes back for frames that arrive later.
        while (CAN_Read(PCAN_USBBUS1 + 1, &m, &ts) == PCAN_ERROR_OK)
            msgs.push_back(m);
        return msgs.size() >= std::size(sent);
    });
    ASSERT_EQ(msgs.size(), std::size(sent));
    for (size_t i = 0; i < std::size(sent); ++i) {
        const QCanBusFrame &f = sent[i];
        const bool isRemote = f.frameType() == QCanBusFrame::RemoteRequestFrame;
        // The records are packed: their fields are compared as values, never bound by reference.
        EXPECT_EQ(+got[i].ID, f.frameId());
        EXPECT_EQ(+got[i].ExternFlag, f.hasExtendedFrameFormat() ? 1 : 0);
        EXPECT_EQ(+got[i].RemoteFlag, isRemote ? 1 : 0);
        EXPECT_EQ(+got[i].DataLen, f.payload().size());
        EXPECT_EQ(+msgs[i].ID, f.frameId());
        // The type is a set of bits, so the expected value is put together from both flags: the
        // remote frame has only the RTR bit, the extended one only the extended bit.
        EXPECT_EQ(+msgs[i].MSGTYPE, (isRemote ? PCAN_MESSAGE_RTR : 0) | (f.hasExtendedFrameFormat() ? PCAN_MESSAGE_EXTENDED : 0));
        EXPECT_EQ(+msgs[i].LEN, f.payload().size());
        if (!isRemote) {
            EXPECT_EQ(0, std::memcmp(got[i].Data, f.payload().constData(), size_t(f.payload().size())));
            EXPECT_EQ(0, std::memcmp(msgs[i].DATA, f.payload().constData(), size_t(f.payload().size())));
        }
    }
    // Reset leaves the bus: nothing is taken until started again.
    ASSERT_EQ(zhcx.resetChannel(0), 1);
    can0.send(dataFrame(0x55, QByteArray(1, 'y')));
    QTest::qWait(50);
    // An empty request on a stopped channel gives 0, not the -1 that a gone device returns.
    EXPECT_EQ(zhcx.receive(0, nullptr, 0), 0);
    CanDataStruct frame{};
    // This is the check that counts: had the frame been taken after the reset, it would be
    // returned here.
    EXPECT_EQ(zhcx.receiveOne(0, &frame), 0);
    EXPECT_EQ(CAN_Uninitialize(PCAN_USBBUS1 + 1), PCAN_ERROR_OK);
    zhcx.closeDevice();
}

TEST_F(CanInterfaceTest, AdaptersAndChannelsMapOntoTheInterfacesInOrderAndTheBenchWins)
{
    // An odd number on purpose: ControlCAN adapters take the interfaces in pairs, so the last
    // adapter is left with one channel.
    useInterfaces(3);
    VCI_BOARD_INFO list[50] = {};
    ASSERT_EQ(VCI_FindUsbDevice2(list), 2u) << "interfaces 0+1 and 2";
    EXPECT_EQ(list[0].can_Num, 2);
    EXPECT_EQ(list[1].can_Num, 1);
    // The serial number field has room for 19 characters and the closing zero, so a longer
    // interface name is compared by its beginning.
    EXPECT_STREQ(list[1].str_Serial_Num, SimCanBusBridge::virtualInterface(2).left(19).toLatin1().constData());
    EXPECT_EQ(VCI_OpenDevice(VCI_USBCAN2, 2, 0), 0u) << "no third adapter";
    ASSERT_EQ(VCI_OpenDevice(VCI_USBCAN2, 1, 0), 1u);
    // The two timing bytes, 0x00 and 0x14, are the pair that CAN_Initialize takes as one value,
    // 0x0014.
    VCI_INIT_CONFIG config{};
    config.Timing0 = 0x00;
    config.Timing1 = 0x14;
    EXPECT_EQ(VCI_InitCAN(VCI_USBCAN2, 1, 1, &config), 0u) << "adapter 1 has one channel";
    ASSERT_EQ(VCI_InitCAN(VCI_USBCAN2, 1, 0, &config), 1u);
    // Interface number = 2 x adapter + channel, so adapter 1 with channel 0 is interface 2. The
    // link counts channels through all adapters in the same way.
    EXPECT_EQ(QtCanLink::interfaceOf(QtCanLink::Kind::ControlCan, 2), SimCanBusBridge::virtualInterface(2));
    EXPECT_EQ(VCI_CloseDevice(VCI_USBCAN2, 1), 1u);
    EXPECT_FALSE(QtCanLink::isOpen(QtCanLink::Kind::ControlCan, 2));

    // PCAN has no pairs: each handle stands for one interface, so the third handle reaches
    // interface 2 directly and the fourth has none left.
    EXPECT_EQ(CAN_Initialize(PCAN_USBBUS1 + 2, 0x0014), PCAN_ERROR_OK);
    EXPECT_EQ(QtCanLink::interfaceOf(QtCanLink::Kind::Pcan, 2), SimCanBusBridge::virtualInterface(2));
    EXPECT_EQ(CAN_Initialize(PCAN_USBBUS1 + 3, 0x0014), PCAN_ERROR_ILLHW) << "no fourth interface";
    EXPECT_EQ(CAN_Uninitialize(PCAN_USBBUS1 + 2), PCAN_ERROR_OK);

    // A bench that answers is used whatever interfaces there are.
    SimCanBus bus;
    // One adapter against the two that the interfaces would give, so the count alone already tells
    // which side answered.
    bus.addAdapter(SimCanBus::Kind::ControlCan, 0, 2, "BENCH-1");
    SimCanBusServer server(bus);
    // The process id keeps test runs that go on at the same time from using one endpoint.
    const std::string endpoint = "/tmp/zem-can-test-road-" + std::to_string(::getpid());
    ASSERT_TRUE(server.start(endpoint));
    SimCanLink::setEndpoint(endpoint);
    ASSERT_EQ(VCI_FindUsbDevice2(list), 1u);
    EXPECT_STREQ(list[0].str_Serial_Num, "BENCH-1");
    ASSERT_EQ(VCI_OpenDevice(VCI_USBCAN2, 0, 0), 1u);
    ASSERT_EQ(VCI_InitCAN(VCI_USBCAN2, 0, 0, &config), 1u);
    EXPECT_TRUE(bus.isOpen(SimCanBus::Kind::ControlCan, 0));
    // The bench has the channel open and the interface does not: the open went to one side only.
    EXPECT_FALSE(QtCanLink::isOpen(QtCanLink::Kind::ControlCan, 0));
    VCI_CloseDevice(VCI_USBCAN2, 0);
}

TEST_F(CanInterfaceTest, AnInterfaceAtAnotherRateFailsTheOpenAndNamesTheCommand)
{
    // Interface 0 runs at 500 kbit/s and cannot be set from here; interface 1 tells nothing.
    QtCanLink::setRateReader([](const QString &, const QString &name) -> std::optional<uint32_t> {
        if (name == SimCanBusBridge::virtualInterface(0))
            return 500000;
        return std::nullopt;
    });
    ZhcxCANInterface zhcx;
    // Opening the adapter succeeds even with the wrong rate. The comparison is made when a channel
    // is initialised, because each channel is an interface with a rate of its own.
    ASSERT_EQ(zhcx.openDevice(VCI_USBCAN2, 0, 1000), 1);
    EXPECT_EQ(zhcx.initCAN(0), 0) << "1000 kbit/s on a 500 kbit/s interface";
    EXPECT_EQ(zhcx.initCAN(1), 1) << "an interface without a rate of its own";
    PCANWinInterface pcan;
    pcan.openDevice(5, 0, 1000);
    EXPECT_EQ(pcan.initCAN(0), 0);
    // What bit-rate detection does: every rate is a real open, and only the interface's own opens.
    std::vector<int> opened;
    // Five opens at different rates on an interface that runs at 500 kbit/s: only the third can
    // succeed, so the list ends up as {500}.
    for (int kbps : {1000, 800, 500, 250, 125}) {
        ZhcxCANInterface probe;
        probe.openDevice(VCI_USBCAN2, 0, kbps);
        if (probe.initCAN(0) == 1)
            opened.push_back(kbps);
        // Closed in each round, also after a refusal, so the next rate starts with a fresh open.
        probe.closeDevice();
    }
    EXPECT_EQ(opened, std::vector<int>{500});
    pcan.closeDevice();
    zhcx.closeDevice();
}

TEST_F(CanInterfaceTest, TheRateLogLineNamesTheIpLinkCommand)
{
    // Each interface reports 250000 here, so the open below has to fail whichever one it reaches.
    QtCanLink::setRateReader([](const QString &, const QString &) -> std::optional<uint32_t> { return 250000; });
    QString logged;
    // The link's I/O thread logs too: the sink is shared between threads.
    static std::mutex sinkMutex;
    // Qt takes a plain function pointer as message handler, so the lambda can't capture anything
    // and reaches the string through this static pointer.
    static QString *sink = nullptr;
    {
        std::lock_guard lock(sinkMutex);
        sink = &logged;
    }
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        std::lock_guard lock(sinkMutex);
        if (sink)
            *sink += m + u'\n';
    });
    // The value 0x0014 asks for 1000000 bit/s, the rate that the logged command has to name, not
    // the 250000 found.
    EXPECT_EQ(CAN_Initialize(PCAN_USBBUS1, 0x0014), PCAN_ERROR_ILLPARAMVAL);
    // The handler goes back first, then the pointer is cleared under the lock. A message still
    // being handled either finishes before that or sees null, and so doesn't write to a string
    // that is gone.
    qInstallMessageHandler(previous);
    {
        std::lock_guard lock(sinkMutex);
        sink = nullptr;
    }
    const QString name = SimCanBusBridge::virtualInterface(0);
    EXPECT_TRUE(logged.contains(QStringLiteral("runs at 250000 bit/s"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("ip link set %1 type can bitrate 1000000").arg(name)))
        << logged.toStdString();
    EXPECT_FALSE(QtCanLink::isOpen(QtCanLink::Kind::Pcan, 0)) << "never left running at the wrong rate";
}

// An interface that is down takes a socket but no frame: the open is refused with the driver's
// status and the command that brings it up, and one that goes down later refuses the writes.
TEST_F(CanInterfaceTest, AnInterfaceThatIsDownIsRefusedAtOpenAndItsWritesFailUntilItIsUp)
{
    Peer can0(0);
    // Shared with the reader function, which captures nothing and may be called from another
    // thread: hence static and atomic.
    static std::atomic<bool> up{false};
    // A static keeps its value when the test is repeated in one process, so it is set again at the
    // start.
    up = false;
    // Only interface 0 follows the flag. An empty result means that the state is unknown, which is
    // not taken as down.
    QtCanLink::setUpReader([](const QString &, const QString &name) -> std::optional<bool> {
        return name == SimCanBusBridge::virtualInterface(0) ? std::optional<bool>(up.load()) : std::nullopt;
    });
    QStringList logged;
    static std::mutex sinkMutex;
    static QStringList *sink = nullptr;
    {
        std::lock_guard lock(sinkMutex);
        sink = &logged;
    }
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        std::lock_guard lock(sinkMutex);
        if (sink)
            sink->append(m);
    });
    ZhcxCANInterface zhcx;
    ASSERT_EQ(zhcx.openDevice(VCI_USBCAN2, 0, 1000), 1);
    EXPECT_EQ(zhcx.initCAN(0), 0) << "ControlCAN: the channel does not initialise";
    EXPECT_EQ(zhcx.initCAN(1), 1) << "an interface that tells nothing is taken";
    EXPECT_EQ(CAN_Initialize(PCAN_USBBUS1, 0x0014), PCAN_ERROR_ILLHW) << "PCAN: no usable channel";
    EXPECT_FALSE(QtCanLink::isOpen(QtCanLink::Kind::Pcan, 0));
    {
        std::lock_guard lock(sinkMutex);
        const QString hint = QStringLiteral("ip link set %1 up").arg(SimCanBusBridge::virtualInterface(0));
        // ControlCAN and PCAN were both refused on this interface, and each refusal has to log the
        // command, hence at least two lines.
        EXPECT_TRUE(logged.filter(hint).size() >= 2) << logged.join(u'\n').toStdString();
    }

    // Up: both open and send; then the interface goes down under them.
    up = true;
    // The same driver object tries again without opening the adapter anew: a refused channel
    // leaves nothing behind that blocks it.
    ASSERT_EQ(zhcx.initCAN(0), 1);
    ASSERT_EQ(zhcx.startCAN(0), 1);
    PCANWinInterface pcan;
    pcan.openDevice(5, 0, 1000);
    ASSERT_EQ(pcan.initCAN(0), 1);
    const uint8_t data[2] = {1, 2};
    EXPECT_TRUE(zhcx.sendData(0, 0x100, 0, 0, data, 2));
    EXPECT_TRUE(pcan.sendData(0, 0x101, 0, 0, data, 2));
    // Both good frames are in before the interface goes down, so the third frame heard later has
    // to be a new one.
    ASSERT_TRUE(can0.waitFor(2));
    up = false;
    QTest::qWait(150); // past the period in which a send asks the kernel again
    EXPECT_FALSE(zhcx.sendData(0, 0x102, 0, 0, data, 2)) << "ControlCAN: nothing transmitted";
    TPCANMsg msg{};
    msg.ID = 0x103;
    msg.LEN = 2;
    // The error is compared as not OK only, as the exact code doesn't matter here; the write just
    // may not be reported as done.
    EXPECT_NE(CAN_Write(PCAN_USBBUS1, &msg), PCAN_ERROR_OK) << "PCAN: the write's error";
    up = true;
    // The same wait as above, in the other direction: the state found last is used for a while, so
    // a send right away could still be refused.
    QTest::qWait(150);
    EXPECT_TRUE(zhcx.sendData(0, 0x104, 0, 0, data, 2));
    ASSERT_TRUE(can0.waitFor(3));
    // Ids 0x102 and 0x103 were refused, not kept for later. Had either been held back, it would be
    // heard before this one.
    EXPECT_EQ(can0.heard[2].frameId(), 0x104u) << "nothing sent while it was down";
    qInstallMessageHandler(previous);
    {
        std::lock_guard lock(sinkMutex);
        sink = nullptr;
    }
    pcan.closeDevice();
    zhcx.closeDevice();
}

TEST_F(CanInterfaceTest, BusOffReachesTheDriversAndAResetBringsTheChannelBack)
{
    Peer can0(0);
    ZhcxCANInterface zhcx;
    ASSERT_EQ(zhcx.openDevice(VCI_USBCAN2, 0, 1000), 1);
    ASSERT_EQ(zhcx.initCAN(0), 1);
    ASSERT_EQ(zhcx.startCAN(0), 1);
    PCANWinInterface pcan;
    pcan.openDevice(5, 0, 1000);
    ASSERT_EQ(pcan.initCAN(0), 1);

    // Bus-off is a condition of the controller that a virtual bus doesn't produce, so the error
    // frame is handed to the link directly, once for each driver.
    QCanBusFrame busOff(QCanBusFrame::ErrorFrame);
    busOff.setError(QCanBusFrame::BusOffError);
    QtCanLink::deliverFromBus(QtCanLink::Kind::ControlCan, 0, busOff);
    QtCanLink::deliverFromBus(QtCanLink::Kind::Pcan, 0, busOff);
    const uint8_t data[2] = {1, 2};
    EXPECT_FALSE(zhcx.sendData(0, 0x100, 0, 0, data, 2));
    EXPECT_FALSE(pcan.sendData(0, 0x100, 0, 0, data, 2));
    EXPECT_EQ(CAN_GetStatus(PCAN_USBBUS1), PCAN_ERROR_BUSOFF);
    // Starting alone doesn't clear the bus-off: the PCAN channel has to be reset first, as the
    // recovery below does.
    EXPECT_EQ(pcan.startCAN(0), 0);

    // The drivers' own recovery: ControlCAN resets and restarts the channel, PCAN resets it.
    ASSERT_EQ(zhcx.resetChannel(0), 1);
    ASSERT_EQ(zhcx.startCAN(0), 1);
    EXPECT_TRUE(zhcx.sendData(0, 0x101, 0, 0, data, 2));
    EXPECT_EQ(pcan.resetCAN(0, 0), 1);
    EXPECT_EQ(pcan.startCAN(0), 1);
    EXPECT_TRUE(pcan.sendData(0, 0x102, 0, 0, data, 2));
    ASSERT_TRUE(can0.waitFor(2));
    // Two adapters are two connections to the bus: their frames may arrive in either order.
    std::set<quint32> heard{can0.heard[0].frameId(), can0.heard[1].frameId()};
    // Compared as sets, so either order passes, but both frames have to be there.
    EXPECT_EQ(heard, (std::set<quint32>{0x101u, 0x102u}));

    // The kernel's own restart clears it as well.
    QtCanLink::deliverFromBus(QtCanLink::Kind::Pcan, 0, busOff);
    EXPECT_EQ(CAN_GetStatus(PCAN_USBBUS1), PCAN_ERROR_BUSOFF);
    QCanBusFrame restarted(QCanBusFrame::ErrorFrame);
    restarted.setError(QCanBusFrame::ControllerRestartError);
    QtCanLink::deliverFromBus(QtCanLink::Kind::Pcan, 0, restarted);
    EXPECT_EQ(CAN_GetStatus(PCAN_USBBUS1), PCAN_ERROR_OK);
    // Two bus-off frames and one restart frame make 3. The reset in between clears the bus-off but
    // not this counter.
    EXPECT_EQ(QtCanLink::counts(QtCanLink::Kind::Pcan, 0).errorFrames, 3u);
    pcan.closeDevice();
    zhcx.closeDevice();
}

TEST_F(CanInterfaceTest, ABusThatGoesAwayReadsAsAGoneDeviceQuicklyAndAfterItsFrames)
{
    // A bus of our own that accepts and is then pulled: the plugin's client connects to any
    // 127.0.0.1 port, and the in-process server of the other tests stays untouched. It runs on a
    // thread of its own, since opening blocks this one.
    QThread serverThread;
    serverThread.start();
    QObject context;
    // Work posted to this object runs on the thread it lives on, so the server and its sockets are
    // created, used and deleted over there.
    context.moveToThread(&serverThread);
    QTcpServer *pulled = nullptr;
    QList<QTcpSocket *> accepted;
    quint16 port = 0;
    // The call blocks until the lambda has run, so the port and the server pointer are set when it
    // returns and can be plain locals.
    zem::postHandedOver(&context, [&] {
        pulled = new QTcpServer;
        // Port 0 lets the system pick a free one, which is then read back for the interface's
        // address.
        pulled->listen(QHostAddress::LocalHost, 0);
        port = pulled->serverPort();
        QObject::connect(pulled, &QTcpServer::newConnection, pulled, [&] {
            while (QTcpSocket *s = pulled->nextPendingConnection())
                accepted << s;
        });
    }, Qt::BlockingQueuedConnection);
    ASSERT_NE(port, 0);
    QtCanLink::setInterfaces(QStringLiteral("virtualcan"), {QStringLiteral("tcp://127.0.0.1:%1/can0").arg(port)});
    ZhcxCANInterface zhcx;
    ASSERT_EQ(zhcx.openDevice(VCI_USBCAN2, 0, 1000), 1);
    ASSERT_EQ(zhcx.initCAN(0), 1);
    ASSERT_EQ(zhcx.startCAN(0), 1);
    ASSERT_EQ(CAN_Initialize(PCAN_USBBUS1, 0x0014), PCAN_ERROR_OK);
    // A frame heard just before the bus went is still delivered.
    QCanBusFrame last(0x321, QByteArray(2, 'z'));
    QtCanLink::deliverFromBus(QtCanLink::Kind::ControlCan, 0, last);
    zem::postHandedOver(&context, [&] {
        // Abort drops the connection at once, where an orderly close would first send what is
        // pending. The server closes too, so a new connection attempt finds nobody.
        for (QTcpSocket *s : accepted)
            s->abort();
        pulled->close();
    }, Qt::BlockingQueuedConnection);
    // The loss is noticed on the link's side some time later. Waiting for it here keeps that delay
    // out of the time measured below.
    ASSERT_TRUE(zem::test::waitUntil([] { return CAN_GetStatus(PCAN_USBBUS1) == PCAN_ERROR_ILLHW; }));

    QElapsedTimer clock;
    clock.start();
    CanDataStruct frames[4] = {};
    // What was received before the loss is handed out first; only the next call, with the buffer
    // empty, returns -1. Reporting the loss at once would throw away this frame.
    EXPECT_EQ(zhcx.receive(0, frames, 4), 1) << "the frame heard before";
    EXPECT_EQ(frames[0].id, 0x321u);
    EXPECT_EQ(zhcx.receive(0, frames, 4), -1);
    const uint8_t data[1] = {9};
    EXPECT_FALSE(zhcx.sendData(0, 0x100, 0, 0, data, 1));
    TPCANMsg m{};
    m.ID = 0x100;
    m.LEN = 1;
    EXPECT_EQ(CAN_Write(PCAN_USBBUS1, &m), PCAN_ERROR_ILLHW);
    EXPECT_EQ(zhcx.resetChannel(0), 0) << "USB-CAN gone";
    // Covers the receives, both sends and the reset together, so a single call that waited for a
    // timeout would break the limit.
    EXPECT_LT(clock.elapsed(), 200) << "no call waits for a bus that is gone";

    // Plugged in again: the drivers' reopen works.
    EXPECT_EQ(CAN_Uninitialize(PCAN_USBBUS1), PCAN_ERROR_OK);
    zhcx.resetDevice();
    useInterfaces(1);
    ASSERT_EQ(zhcx.openDevice(VCI_USBCAN2, 0, 1000), 1);
    EXPECT_EQ(zhcx.initCAN(0), 1);
    EXPECT_EQ(zhcx.startCAN(0), 1);
    zhcx.closeDevice();
    // Sockets and server are deleted on their own thread while its event loop still runs. The
    // sockets are the server's children, so they go first; the other way round they would be
    // deleted twice.
    QMetaObject::invokeMethod(&context, [&] {
        qDeleteAll(accepted);
        delete pulled;
    }, Qt::BlockingQueuedConnection);
    // The thread has to have ended before its QThread object is destroyed, so quit is followed by
    // wait.
    serverThread.quit();
    serverThread.wait();
}

TEST_F(CanInterfaceTest, LongFramesAndFloodsOnTheModulesIdsAreDroppedWithoutLosingTheAppsFrames)
{
    // The first peer can send long frames. The second only listens on the same interface, to prove
    // that the driver's own frame reaches the bus.
    Peer fd(0, true), listener(0);
    ASSERT_TRUE(fd.connected() && listener.connected());
    PCANWinInterface pcan;
    pcan.openDevice(5, 0, 1000);
    ASSERT_EQ(pcan.initCAN(0), 1);
    ASSERT_TRUE(settle(fd, QtCanLink::Kind::Pcan, 0));
    QCanBusFrame longFrame(0x105, QByteArray(12, '\x5A'));
    longFrame.setFlexibleDataRateFormat(true);
    // The short frame follows the long one with the same id, so the next one received shows
    // whether the long one was dropped whole or came through cut.
    ASSERT_TRUE(fd.send(longFrame));
    ASSERT_TRUE(fd.send(dataFrame(0x105, QByteArray("\x01\x02\x03", 3))));
    CanDataStruct frame{};
    ASSERT_TRUE(zem::test::waitUntil([&] { return pcan.receiveOne(0, &frame) == 1; }));
    EXPECT_EQ(frame.len, 3) << "the 12-byte frame is dropped, the next one arrives";
    EXPECT_EQ(QtCanLink::counts(QtCanLink::Kind::Pcan, 0).droppedLong, 1u);

    // A flood on the module's ids, more than the receive buffer holds, nobody reading.
    const int flood = int(QtCanLink::kReceiveCapacity) + 3000;
    // The payload is the frame's number filled up with dots to eight bytes, so frame 0 reads
    // "0......." and the oldest one can be recognised.
    for (int i = 0; i < flood; ++i)
        fd.send(dataFrame(0x105, QByteArray::number(i).leftJustified(8, '.', true)));
    ASSERT_TRUE(zem::test::waitUntil(
        [&] { return QtCanLink::counts(QtCanLink::Kind::Pcan, 0).droppedFull >= 3000u; }, 10000));
    // The wait above ends as soon as 3000 is reached; this pause would let the counter climb
    // further if more were dropped.
    QTest::qWait(100);
    EXPECT_EQ(QtCanLink::counts(QtCanLink::Kind::Pcan, 0).droppedFull, 3000u) << "newer frames are lost";
    // The oldest frames wait in order; the app's own sends still go out.
    ASSERT_EQ(pcan.receiveOne(0, &frame), 1);
    // A full buffer refuses newer frames and keeps the old ones. This is the opposite of the send
    // queue, which drops its oldest.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(frame.data), 8), "0.......");
    const uint8_t data[2] = {0xAB, 0xCD};
    EXPECT_TRUE(pcan.sendData(0, 0x605, 0, 0, data, 2));
    // The listener hears the flood as well, so the last frame is looked at and not the first.
    ASSERT_TRUE(zem::test::waitUntil([&] { return !listener.heard.empty() && listener.heard.back().frameId() == 0x605u; }));
    pcan.closeDevice();
}

// Only this direction: its send mode writes before the plugin's connection is up and exits, so
// the other direction is covered by the Qt clients of the tests above.
TEST_F(CanInterfaceTest, CanbusutilHearsTheAppsFramesWithTheirIdsFlagsAndBytes)
{
    const QString tool = QStringLiteral("/usr/lib/qt6/bin/canbusutil");
    if (!QFile::exists(tool))
        GTEST_SKIP() << "canbusutil is not installed (libqt6serialbus6-bin)";
    const QString if0 = SimCanBusBridge::virtualInterface(0);
    QProcess listen;
    // Error output joins the normal one, so a tool that fails to start listening shows its reason
    // in the test's message.
    listen.setProcessChannelMode(QProcess::MergedChannels);
    listen.start(tool, {QStringLiteral("-l"), QStringLiteral("virtualcan"), if0});
    ASSERT_TRUE(listen.waitForStarted());
    ZhcxCANInterface zhcx;
    ASSERT_EQ(zhcx.openDevice(VCI_USBCAN2, 0, 1000), 1);
    ASSERT_EQ(zhcx.initCAN(0), 1);
    ASSERT_EQ(zhcx.startCAN(0), 1);
    // Its connection is made when it runs; send until it has heard one.
    QByteArray out;
    const uint8_t data[3] = {0xDE, 0xAD, 0x01};
    ASSERT_TRUE(zem::test::waitUntil(
        [&] {
            // The result is ignored and the frame may be heard several times, which is fine: the
            // check only looks for one such line.
            zhcx.sendData(0, 0x2A5, 0, 0, data, 3);
            QTest::qWait(20);
            // readAll hands out each piece once, so the pieces are added up; an id split between
            // two reads is still found.
            out += listen.readAll();
            return out.contains("2A5");
        },
        5000))
        << out.toStdString();
    zhcx.sendData(0, 0x1ABCDEF, 0, 1, data, 2);
    // A null pointer goes with length 4 here: a remote frame has a length but no bytes to read.
    zhcx.sendData(0, 0x300, 1, 0, nullptr, 4);
    ASSERT_TRUE(zem::test::waitUntil([&] {
        // The remote frame was sent last and frames keep their order, so once it shows up the
        // extended one before it has been printed too.
        out += listen.readAll();
        return out.contains("Remote");
    }, 3000)) << out.toStdString();
    listen.kill();
    listen.waitForFinished();
    // Runs of spaces and line ends become single spaces, so the expected texts don't depend on the
    // tool's column widths.
    const QString text = QString::fromLatin1(out).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("2A5 [3] DE AD 01"))) << out.toStdString();
    // The tool prints an extended id with eight digits, so 0x1ABCDEF gets a leading zero while the
    // standard ids stay at three.
    EXPECT_TRUE(text.contains(QStringLiteral("01ABCDEF [2] DE AD"))) << out.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("300 [4] Remote Request"))) << out.toStdString();

    zhcx.closeDevice();
}
