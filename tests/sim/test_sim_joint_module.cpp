/*
 * Tests a simulated joint module and a simulated CANopen drive as nodes on an in-process CAN bus.
 * Requests go to the bus as a host process would make them: a frame sent on the channel reaches
 * the node, and its answers wait on the channel until a read takes them. Unread answers would mix
 * with later ones, so the tests empty the channel between steps. Time-dependent tests move a clock
 * of their own and then let the node catch up. The firmware helpers play the host's side of a
 * download frame by frame.
 */
#include "SimCanBus.h"
#include "SimCanOpenDrive.h"
#include "SimJointModule.h"
#include "coders/CanOpenObjectTable.h"
#include "coders/JointFrameTable.h"
#include "coders/MotorCanProtCoder.h"
#include "coders/PtFrameCodec.h"
#include "transport/ErrCode.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

#include <cstring>

using Kind = SimCanBus::Kind;
using simcan::Op;
using namespace jointparam;

namespace {

// The module on channel 0 of an in-process bus, with a clock the test moves.
class SimModuleTest : public ::testing::Test
{
public:
    // The adapter is opened, given its bit rate and started, in that order, before the module is
    // attached, so every test begins with a running channel and a module at id 5.
    void SetUp() override
    {
        bus.addAdapter(Kind::ControlCan, 0, 2);
        call(Op::Open);
        call(Op::Init, 1000000);
        call(Op::Start);
        SimJointModule::Config cfg;
        cfg.moduleId = 5;
        cfg.identity.modelNumber = 7;
        module = std::make_shared<SimJointModule>(cfg, [this] { return now; });
        bus.attachNode(Kind::ControlCan, 0, 0, module);
    }

    simcan::Response call(Op op, uint32_t value = 0, const simcan::Frame *frame = nullptr)
    {
        simcan::Request r;
        r.op = op;
        r.kind = Kind::ControlCan;
        r.value = value;
        if (frame)
            r.frame = *frame;
        // All requests carry the same client number, 1, because the bus ties an open adapter to
        // the client that opened it.
        return bus.handle(r, 1);
    }

    // The length is taken from the bytes and the copy follows it, so callers pass at most eight,
    // the payload of a classic CAN frame.
    void send(uint32_t id, const QByteArray &bytes)
    {
        simcan::Frame f;
        f.id = id;
        f.len = uint8_t(bytes.size());
        std::memcpy(f.data, bytes.constData(), f.len);
        call(Op::Send, 0, &f);
    }

    void sendJoint(JointMsg msg, std::vector<uint8_t> fields)
    {
        // Always addressed to id 5. A test that changes the module's id has to use send() with the
        // new one.
        send(5, jointframe::encode(msg, fields.data(), int(fields.size())));
    }

    // Reading removes the frames, so a bare read() in a test throws away answers that it does not
    // check.
    std::vector<simcan::Frame> read() { return call(Op::Read, 100).frames; }

    // Decodes everything the module sent since the last read, as the host's coder would.
    std::vector<CtrlMsg> replies()
    {
        std::vector<CtrlMsg> out;
        MotorCanProtCoder coder;
        for (const auto &f : read()) {
            CtrlMsg m;
            // PT status frames arrive on 0x485 and need the PT header to be decoded; the other
            // answers use the normal one.
            resetCtrlMsg(m, f.id == 0x480 + 5 ? kCanHeadPt : kCanHeadNormal);
            // Frames the coder cannot decode are left out, so a count of replies says nothing
            // about those; read() shows them.
            if (coder.decodeMsg(QByteArray(reinterpret_cast<const char *>(f.data), f.len), m) == SUCCESS)
                out.push_back(m);
        }
        return out;
    }

    int32_t readParam(uint8_t group, uint8_t index)
    {
        // The channel must be empty before this call, since exactly one reply is expected. That
        // reply repeats the group and index, followed by the value as four bytes, low byte first.
        sendJoint(JointMsg::ParamRead, {group, index});
        const auto r = replies();
        EXPECT_EQ(r.size(), 1u);
        if (r.empty())
            return INT32_MIN;
        EXPECT_EQ(uint32_t(r[0].msgType), uint32_t(JointMsg::ParamAnswer));
        EXPECT_EQ(r[0].payload[0], group);
        EXPECT_EQ(r[0].payload[1], index);
        return jointframe::readI32(r[0].payload + 2);
    }

    // The tests use code 2 to save the parameters and code 3 to clear errors.
    void control(uint8_t code) { sendJoint(JointMsg::Control, {code, 0, 0, 0, 0, 0}); }

    // Declared before the bus and the module so that it is destroyed after them: the module's
    // clock function reads it through the fixture.
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point{};
    SimCanBus bus;
    std::shared_ptr<SimJointModule> module;
};

TEST_F(SimModuleTest, AnswersTheSearchDeviceInformationAndParameters)
{
    send(5, QByteArray(1, char(0x64)));
    auto r = read();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].id, 5u);
    EXPECT_EQ(r[0].data[2], 7); // model id in data byte 2, as the node search reads it

    // The same model number sits in the second byte of this parameter, hence the shift by 8.
    EXPECT_EQ((readParam(kGroupDevice, idx::MotorModel) >> 8) & 0xFF, 7);
    EXPECT_EQ(readParam(kGroupRatio, idx::Ratio), 101);

    // A frame for another module, an unknown parameter and a read of a write-only one stay unanswered.
    send(6, QByteArray(1, char(0x64)));
    sendJoint(JointMsg::ParamRead, {103, 5});
    sendJoint(JointMsg::ParamRead, {100, 15});
    EXPECT_TRUE(read().empty());
}

TEST_F(SimModuleTest, WritesAreConfirmedAndOnlySavedOnesSurviveAPowerCycle)
{
    // Group 104, index 4, then the value 99 as four bytes, low byte first. The confirmation
    // carries the value in the same place.
    sendJoint(JointMsg::ParamWrite, {104, 4, 99, 0, 0, 0});
    auto r = replies();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(jointframe::readI32(r[0].payload + 2), 99);
    bus.powerCycle(module.get());
    // The unsaved 99 is lost and the value from before the write is back.
    EXPECT_EQ(readParam(104, 4), 50);

    sendJoint(JointMsg::ParamWrite, {104, 4, 99, 0, 0, 0});
    control(2); // save
    read();
    bus.powerCycle(module.get());
    EXPECT_EQ(readParam(104, 4), 99);
}

TEST_F(SimModuleTest, PositionTargetMovesTheJointAndTheLiveQueryReportsIt)
{
    uint8_t target[4];
    // 500000 is 0x0007A120, so the bytes sent are 20 A1 07 00.
    jointframe::writeI32(target, 500000);
    sendJoint(JointMsg::TargetPosition, {target[0], target[1], target[2], target[3]});
    int32_t last = 0;
    for (int i = 0; i < 10; ++i) {
        now += std::chrono::milliseconds(100);
        sendJoint(JointMsg::LiveQuery, {});
        const auto r = replies();
        // One live query brings three answers, and the third holds the position.
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[2].payload[0], kGroupPosition);
        const int32_t pos = jointframe::readI32(r[2].payload + 2);
        // The reported position may stand still but not fall back, so an overshoot that swings
        // back would fail here.
        EXPECT_GE(pos, last);
        last = pos;
    }
    EXPECT_NEAR(last, 500000, 500);
    // No mode was set by the test: the position target itself switched the run mode to 2.
    EXPECT_EQ(readParam(kGroupRunMode, 0), 2);
}

std::vector<uint8_t> i32Bytes(int32_t v)
{
    uint8_t b[4];
    jointframe::writeI32(b, v);
    return {b[0], b[1], b[2], b[3]};
}

// The position offset: the module reports and takes positions less its offset, so writing the
// present report as the offset makes the present position the zero, without a move.
TEST_F(SimModuleTest, PositionsAreReportedAndTakenRelativeToTheOffset)
{
    sendJoint(JointMsg::TargetPosition, i32Bytes(300000));
    // Three seconds in steps of 100 ms. The empty withState() call presents each step to the
    // module, instead of one large jump at the next request.
    for (int i = 0; i < 30; ++i)
        now += std::chrono::milliseconds(100), module->withState([](SimJointState &) {});
    const int32_t before = readParam(kGroupPosition, idx::PositionActual);
    ASSERT_NEAR(before, 300000, 500);
    auto write = i32Bytes(before);
    sendJoint(JointMsg::ParamWrite, {kGroupPosition, idx::PositionOffset, write[0], write[1], write[2], write[3]});
    read();
    // A far tighter bound than the 500 used for the move, because the offset is the very value
    // just reported: about 300000 less 300000.
    EXPECT_NEAR(readParam(kGroupPosition, idx::PositionActual), 0, 2) << "the present position is the zero";
    double loop = 0;
    // The loop position does not include the offset, so it shows whether the joint itself moved.
    module->withState([&](SimJointState &st) { loop = st.loopPosition(); });
    EXPECT_NEAR(loop, before, 500) << "and the joint did not move";
    // A target is taken in the same counts: 1000 beyond the new zero.
    sendJoint(JointMsg::TargetPosition, i32Bytes(1000));
    for (int i = 0; i < 30; ++i)
        now += std::chrono::milliseconds(100), module->withState([](SimJointState &) {});
    EXPECT_NEAR(readParam(kGroupPosition, idx::PositionActual), 1000, 50);
    module->withState([&](SimJointState &st) { loop = st.loopPosition(); });
    // The loop position is now near 301000: the old report plus the 1000 commanded from the new
    // zero.
    EXPECT_NEAR(loop, before + 1000, 500);
}

// The 8-byte profile frame: bit 4 of its control word takes a set-point, absolute or, with bit
// 6, relative to the last target; the relative move's second word (0x6F) takes none.
TEST_F(SimModuleTest, TheEightByteProfileControlWordChoosesAbsoluteOrRelative)
{
    // Mode 1 makes the module obey profile frames; mode 0, set at the end of this test, is PT
    // frame mode.
    sendJoint(JointMsg::ParamWrite, {kGroupEncoder, idx::EncoderCommandMode, 1, 0, 0, 0});
    read();
    // Four bytes of position, two of speed with the low byte first, then the control word. A speed
    // of 500 travels as F4 01.
    const auto profile = [&](int32_t position, uint16_t speed, uint8_t cw) {
        auto f = i32Bytes(position);
        f.push_back(uint8_t(speed & 0xFF));
        f.push_back(uint8_t(speed >> 8));
        f.push_back(cw);
        sendJoint(JointMsg::ProfilePosition8, f);
    };
    const auto target = [&] {
        double t = 0;
        module->withState([&](SimJointState &st) { t = st.positionTarget(); });
        return t;
    };
    // The order matters, as relative steps build on the target left by the step before: 20000 +
    // 10000 = 30000, then 30000 - 5000 = 25000. In 0x6F bit 4 is clear, so that step leaves 30000
    // and does not add another 10000.
    const struct {
        const char *name;
        int32_t position;
        uint8_t cw;
        double expected;
    } steps[] = {
        {"absolute", 50000, 0x1F, 50000},
        {"immediate", 20000, 0x3F, 20000},
        {"relative", 10000, 0x7F, 30000},
        {"the relative move's second word", 10000, 0x6F, 30000},
        {"relative again", -5000, 0x7F, 25000},
        {"absolute after relative", 50000, 0x1F, 50000},
    };
    for (const auto &step : steps) {
        profile(step.position, 500, step.cw);
        // The clock stands still in this test, so a relative move is shown to count from the last
        // target and not from a position reached.
        EXPECT_EQ(target(), step.expected) << step.name;
    }
    const auto log = module->runCommands();
    // Each profile frame is logged, including the 0x6F one that set no target.
    ASSERT_EQ(log.size(), std::size(steps));
    EXPECT_EQ(log[3].controlWord, 0x6F);
    EXPECT_EQ(log[3].second, 500);

    // In PT frame mode the frame is logged but not obeyed.
    sendJoint(JointMsg::ParamWrite, {kGroupEncoder, idx::EncoderCommandMode, 0, 0, 0, 0});
    read();
    profile(1, 500, 0x1F);
    EXPECT_EQ(target(), 50000);
}

// A CAN id written and saved takes effect at the next power cycle: until then the module answers
// on its old id only.
TEST_F(SimModuleTest, ANewCanIdTakesEffectAtThePowerCycle)
{
    // Index 16 of the device group holds the CAN id; 9 is the new one.
    sendJoint(JointMsg::ParamWrite, {kGroupDevice, 16, 9, 0, 0, 0});
    control(2); // save
    read();
    EXPECT_EQ(module->moduleId(), 5u);
    send(9, QByteArray(1, char(0x64)));
    EXPECT_TRUE(read().empty()) << "nobody at the new id yet";
    send(5, QByteArray(1, char(0x64)));
    ASSERT_EQ(read().size(), 1u);
    bus.powerCycle(module.get());
    EXPECT_EQ(module->moduleId(), 9u);
    send(5, QByteArray(1, char(0x64)));
    EXPECT_TRUE(read().empty());
    send(9, QByteArray(1, char(0x64)));
    const auto r = read();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].id, 9u);
}

TEST_F(SimModuleTest, ErrorsAreReportedAndClearedByTheControlCommand)
{
    module->raiseError(1u << 17);
    // Raising the error puts no frame of its own on the channel, or readParam() would find more
    // than one reply.
    EXPECT_EQ(readParam(kGroupDevice, idx::ErrorStatus), 1 << 17);
    control(3);
    auto r = replies();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(uint32_t(r[0].msgType), uint32_t(JointMsg::ControlAnswer));
    EXPECT_EQ(readParam(kGroupDevice, idx::ErrorStatus), 0);
}

TEST_F(SimModuleTest, RawFramesKeepTheSerialNumberAndFocMode)
{
    const auto raw = [](std::vector<uint8_t> b) { return QByteArray(reinterpret_cast<char *>(b.data()), b.size()); };
    // In these frames the second byte tells the direction: 0x20 writes, 0x40 reads, and the answer
    // to a read carries 0x60. The third byte is the slot, and the last two are its contents.
    send(5, raw({0xB2, 0x20, 3, 0, 'A', 'B'}));
    read();
    send(5, raw({0xB2, 0x40, 3, 0, 0, 0}));
    auto r = read();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(QByteArray(reinterpret_cast<char *>(r[0].data), r[0].len), raw({0xB2, 0x60, 3, 0, 'A', 'B'}));
    send(5, raw({0xB2, 0x40, 11, 0, 0, 0}));
    r = read();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].data[4], 0xFF); // no such slot: erased
    send(5, raw({0x50, 0x20, 3, 0, 0, 0}));
    read();
    send(5, raw({0x50, 0x40, 0, 0, 0, 0}));
    r = read();
    ASSERT_EQ(r.size(), 1u);
    // The mode 3 written above comes back in the third byte.
    EXPECT_EQ(r[0].data[2], 3);
}

TEST_F(SimModuleTest, PtFramesAreAnsweredAndMoveTheJointOnlyInPtMode)
{
    // The same scaling has to serve for packing and unpacking, otherwise the status would decode
    // to other numbers.
    PtScaling s;
    const QByteArray frame = ptframe::packControl({50.0f, 5.0f, 1.0f, 0.0f, 0.0f}, s);
    // PT control frames go to 0x500 plus the module id.
    send(0x505, frame);
    auto r = replies();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(uint32_t(r[0].msgType), uint32_t(JointMsg::PtStatus));
    now += std::chrono::milliseconds(500);
    // Half a second later the joint is still at 0: outside PT mode the frame is answered but not
    // followed.
    module->withState([](SimJointState &st) { EXPECT_EQ(st.position(), 0); });

    // Mode 21 is PT mode; the same frame now moves the joint.
    sendJoint(JointMsg::ModeSwitch, {21});
    send(0x505, frame);
    read();
    // Six seconds of model time, with the control frame repeated at every step as a host in PT
    // mode would send it.
    for (int i = 0; i < 60; ++i) {
        now += std::chrono::milliseconds(100);
        send(0x505, frame);
    }
    r = replies();
    ASSERT_FALSE(r.empty());
    PtStatus st;
    ASSERT_TRUE(ptframe::unpackStatus(QByteArray(reinterpret_cast<char *>(r.back().payload), 8), s, st));
    // The third value packed into the control frame, 1.0, is the position to reach. The newest
    // status is checked, as earlier ones show the joint on its way.
    EXPECT_NEAR(st.position, 1.0, 0.05);
}

// The host side of a download, frame by frame as the coder sends them.
void sendBlock(SimModuleTest &t, const QByteArray &image, int block)
{
    // Packs two 32-bit numbers into one eight-byte frame, low bytes first.
    auto u32 = [](uint32_t a, uint32_t b) {
        QByteArray f(8, '\0');
        jointframe::writeI32(reinterpret_cast<uint8_t *>(f.data()), int32_t(a));
        jointframe::writeI32(reinterpret_cast<uint8_t *>(f.data()) + 4, int32_t(b));
        return f;
    };
    // Rounded up to whole blocks of 128 bytes: 296 bytes give 423 / 128 = 3.
    const int total = int((image.size() + 127) / 128);
    // Blocks are numbered from 1. Block 3 of a 296-byte image starts at 256 and holds the last 40
    // bytes.
    const QByteArray data = image.mid((block - 1) * 128, 128);
    uint8_t x = 0;
    for (char c : data)
        x ^= uint8_t(c);
    t.send(5, u32(total, block));
    // The number of data frames, rounded up, and the XOR of all bytes in the block. The 40-byte
    // block announces 5 frames, a full one 16.
    t.send(5, u32(uint32_t((data.size() + 7) / 8), x));
    for (int at = 0; at < data.size(); at += 8)
        t.send(5, data.mid(at, 8)); // a short tail travels in a shorter last frame
    QByteArray end = QByteArray::fromHex("AA5555AA00000000");
    // The zeros after the marker are replaced by the number of bytes in this block, so a short one
    // can be told from a full one.
    jointframe::writeI32(reinterpret_cast<uint8_t *>(end.data()) + 4, int32_t(data.size()));
    t.send(5, end);
    t.send(5, QByteArray::fromHex("AA5555AA55AAAA55"));
}

void sendMd5(SimModuleTest &t, const QByteArray &image, bool corrupt = false)
{
    QByteArray md5 = QCryptographicHash::hash(image, QCryptographicHash::Md5);
    // One flipped bit is enough to make the digest disagree with an image that arrived whole.
    if (corrupt)
        md5[0] = char(md5[0] ^ 1);
    // The 16-byte digest needs two frames; the image size follows in a frame of four bytes.
    t.send(5, md5.left(8));
    t.send(5, md5.mid(8, 8));
    QByteArray size(4, '\0');
    jointframe::writeI32(reinterpret_cast<uint8_t *>(size.data()), int32_t(image.size()));
    t.send(5, size);
}

void download(SimModuleTest &t, const QByteArray &image, bool corruptMd5 = false)
{
    // Answers are not read between blocks. They collect on the channel, and the caller checks the
    // whole sequence afterwards.
    for (int block = 1; block <= int((image.size() + 127) / 128); ++block)
        sendBlock(t, image, block);
    sendMd5(t, image, corruptMd5);
}

TEST_F(SimModuleTest, BootloaderRebuildsTheImageAndChecksMd5AndSize)
{
    QByteArray image;
    for (int i = 0; i < 296; ++i) // 128 + 128 + 40: a short last block
        image.append(char(i * 7));
    // The corrupt download comes first, so the good one also shows that a failed check does not
    // block a new attempt.
    for (bool corrupt : {true, false}) {
        sendJoint(JointMsg::FwPrepare, {});
        sendJoint(JointMsg::FwHandshake, {});
        download(*this, image, corrupt);
        std::vector<int> steps;
        int32_t finish = -1;
        for (const auto &m : replies()) {
            steps.push_back(int(m.msgType));
            if (m.msgType == uint32_t(JointMsg::FwFinished))
                finish = jointframe::readI32(m.payload);
        }
        // The module asks for the MD5 by itself after the third block, because each block header
        // gives the total.
        const std::vector<int> want = {int(JointMsg::FwPrepareAck), int(JointMsg::FwHandshakeAck),
                                       int(JointMsg::FwBlockAck),   int(JointMsg::FwBlockAck),
                                       int(JointMsg::FwBlockAck),   int(JointMsg::FwMd5Request),
                                       int(JointMsg::FwFinished)};
        EXPECT_EQ(steps, want);
        EXPECT_EQ(finish, corrupt ? 0 : 1);
        EXPECT_FALSE(module->inBootloader());
    }
    EXPECT_EQ(module->firmwareImage(), image);
    // Just the download that passed its check is counted and kept.
    EXPECT_EQ(module->firmwareDownloads(), 1);
}

TEST_F(SimModuleTest, ARefusedBlockIsAcceptedWhenSentAgain)
{
    const QByteArray image(128, 'x');
    module->refuseNextBlocks(1);
    sendJoint(JointMsg::FwPrepare, {});
    sendJoint(JointMsg::FwHandshake, {});
    read();
    auto blockResult = [&] {
        const auto r = replies();
        // -1 stands for no answer or a different one, which keeps it apart from 0, a refused
        // block. Later replies in the same read are dropped.
        return r.empty() || r[0].msgType != uint32_t(JointMsg::FwBlockAck) ? -1 : jointframe::readI32(r[0].payload);
    };
    sendBlock(*this, image, 1);
    EXPECT_EQ(blockResult(), 0);
    // A refusal does not end the download, so the block can be repeated without a new handshake.
    EXPECT_TRUE(module->inBootloader());
    sendBlock(*this, image, 1);
    EXPECT_EQ(blockResult(), 1);
    sendMd5(*this, image);
    const auto r = replies();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(uint32_t(r[0].msgType), uint32_t(JointMsg::FwFinished));
    EXPECT_EQ(jointframe::readI32(r[0].payload), 1);
}

// A started PCAN channel of an in-process bus, for a drive under test.
struct PcanBench {
    // The same sequence as in the joint module's fixture, but on a PCAN adapter with one channel.
    PcanBench()
    {
        bus.addAdapter(Kind::Pcan, 0, 1);
        call(Op::Open);
        call(Op::Init, 1000000);
        call(Op::Start);
    }
    simcan::Response call(Op op, uint32_t value = 0, const simcan::Frame *f = nullptr)
    {
        simcan::Request r;
        r.op = op;
        r.kind = Kind::Pcan;
        r.value = value;
        if (f)
            r.frame = *f;
        return bus.handle(r, 1);
    }
    SimCanBus bus;
};

TEST(SimCanOpenDrive, AnswersSdosAndAbortsWhatItLacks)
{
    PcanBench bench;
    SimCanBus &bus = bench.bus;
    auto call = [&](Op op, uint32_t value = 0, const simcan::Frame *f = nullptr) { return bench.call(op, value, f); };
    auto drive = std::make_shared<SimCanOpenDrive>(SimCanOpenDrive::Config{3, 1000, {}});
    bus.attachNode(Kind::Pcan, 0, 0, drive);
    // Sends one eight-byte request to node 3 at 0x603 and returns the single answer, which comes
    // from 0x583. The vector must hold eight bytes, as that many are copied.
    auto sdo = [&](std::vector<uint8_t> b) {
        simcan::Frame f;
        f.id = 0x603;
        f.len = 8;
        std::memcpy(f.data, b.data(), 8);
        call(Op::Send, 0, &f);
        const auto frames = call(Op::Read, 10).frames;
        EXPECT_EQ(frames.size(), 1u);
        return frames.empty() ? simcan::Frame{} : frames[0];
    };
    // 0x40 asks for a read, then come the index 0x6091 with its low byte first and subindex 1. The
    // answer 0x43 means that four bytes of data follow.
    auto f = sdo({0x40, 0x91, 0x60, 1, 0, 0, 0, 0}); // gear ratio
    EXPECT_EQ(f.id, 0x583u);
    EXPECT_EQ(f.data[0], 0x43);
    EXPECT_EQ(f.data[4], 101);
    f = sdo({0x40, 0x00, 0x50, 0, 0, 0, 0, 0});
    // 0x80 marks an abort, with its reason in the last four bytes.
    EXPECT_EQ(f.data[0], 0x80);
    EXPECT_EQ(jointframe::readI32(f.data + 4), int32_t(canopenobj::kAbortNoObject));
    f = sdo({0x2B, 0x41, 0x60, 0, 1, 0, 0, 0}); // statusword is read-only
    EXPECT_EQ(jointframe::readI32(f.data + 4), int32_t(canopenobj::kAbortReadOnly));
    // 0x23 announces four bytes of data where the object takes two; the same write with 0x2B is
    // accepted below.
    f = sdo({0x23, 0x40, 0x60, 0, 6, 0, 0, 0}); // controlword is 16-bit
    EXPECT_EQ(jointframe::readI32(f.data + 4), int32_t(canopenobj::kAbortLength));
    f = sdo({0x2B, 0x40, 0x60, 0, 6, 0, 0, 0});
    EXPECT_EQ(f.data[0], 0x60);
    EXPECT_EQ(drive->statusWord() & 0x6F, 0x21); // ready to switch on
}

// Profile torque (0x6071) is per mille of the rated torque, which the rated current (0x6075)
// carries: 400 per mille of a 5000 mA rating drives 2000 mA. The drive logs every write.
TEST(SimCanOpenDrive, ProfileTorqueIsPerMilleOfTheRatedCurrent)
{
    PcanBench bench;
    SimCanBus &bus = bench.bus;
    auto call = [&](Op op, uint32_t value = 0, const simcan::Frame *f = nullptr) { return bench.call(op, value, f); };
    auto clock = std::chrono::steady_clock::time_point{};
    // The drive reads the local clock by reference, so the clock is declared before it.
    auto drive = std::make_shared<SimCanOpenDrive>(SimCanOpenDrive::Config{3, 1000, {}}, [&] { return clock; });
    bus.attachNode(Kind::Pcan, 0, 0, drive);
    EXPECT_TRUE(drive->writes().empty()) << "the drive's own defaults are not the host's writes";
    // The command byte sets how many data bytes count: 0x2F one, 0x2B two. The answer is read and
    // dropped, so an abort would show up later, in the current or the log.
    auto write = [&](uint8_t cs, uint16_t index, int32_t value) {
        simcan::Frame f;
        f.id = 0x603;
        f.len = 8;
        const uint8_t b[8] = {cs, uint8_t(index), uint8_t(index >> 8), 0, 0, 0, 0, 0};
        std::memcpy(f.data, b, 8);
        jointframe::writeI32(f.data + 4, value);
        call(Op::Send, 0, &f);
        call(Op::Read, 10);
    };
    write(0x2F, canopenobj::kModesOfOperation, canopenobj::kModeProfileTorque);
    write(0x2B, canopenobj::kTargetTorque, 400);
    // This single control word is enough for the simulated drive to start driving current; the
    // test sends no earlier steps.
    write(0x2B, canopenobj::kControlWord, 0x0F);
    double current = 0;
    // One second in steps of 20 ms gives the current time to settle.
    for (int i = 0; i < 50; ++i) {
        clock += std::chrono::milliseconds(20);
        drive->withState([&](SimJointState &s) { current = s.current(); });
    }
    EXPECT_NEAR(current, 2000, 50);
    const auto log = drive->writes();
    // Just the three writes above are logged. The rated current was not written, so the 5000 mA is
    // the drive's own default.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].index, canopenobj::kTargetTorque);
    EXPECT_EQ(log[1].value, 400);
}

} // namespace
