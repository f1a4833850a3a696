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
        return bus.handle(r, 1);
    }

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
        send(5, jointframe::encode(msg, fields.data(), int(fields.size())));
    }

    std::vector<simcan::Frame> read() { return call(Op::Read, 100).frames; }

    // Decodes everything the module sent since the last read, as the host's coder would.
    std::vector<CtrlMsg> replies()
    {
        std::vector<CtrlMsg> out;
        MotorCanProtCoder coder;
        for (const auto &f : read()) {
            CtrlMsg m;
            resetCtrlMsg(m, f.id == 0x480 + 5 ? kCanHeadPt : kCanHeadNormal);
            if (coder.decodeMsg(QByteArray(reinterpret_cast<const char *>(f.data), f.len), m) == SUCCESS)
                out.push_back(m);
        }
        return out;
    }

    int32_t readParam(uint8_t group, uint8_t index)
    {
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

    void control(uint8_t code) { sendJoint(JointMsg::Control, {code, 0, 0, 0, 0, 0}); }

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
    sendJoint(JointMsg::ParamWrite, {104, 4, 99, 0, 0, 0});
    auto r = replies();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(jointframe::readI32(r[0].payload + 2), 99);
    bus.powerCycle(module.get());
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
    jointframe::writeI32(target, 500000);
    sendJoint(JointMsg::TargetPosition, {target[0], target[1], target[2], target[3]});
    int32_t last = 0;
    for (int i = 0; i < 10; ++i) {
        now += std::chrono::milliseconds(100);
        sendJoint(JointMsg::LiveQuery, {});
        const auto r = replies();
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[2].payload[0], kGroupPosition);
        const int32_t pos = jointframe::readI32(r[2].payload + 2);
        EXPECT_GE(pos, last);
        last = pos;
    }
    EXPECT_NEAR(last, 500000, 500);
    EXPECT_EQ(readParam(kGroupRunMode, 0), 2);
}

TEST_F(SimModuleTest, ErrorsAreReportedAndClearedByTheControlCommand)
{
    module->raiseError(1u << 17);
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
    EXPECT_EQ(r[0].data[2], 3);
}

TEST_F(SimModuleTest, PtFramesAreAnsweredAndMoveTheJointOnlyInPtMode)
{
    PtScaling s;
    const QByteArray frame = ptframe::packControl({50.0f, 5.0f, 1.0f, 0.0f, 0.0f}, s);
    send(0x505, frame);
    auto r = replies();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(uint32_t(r[0].msgType), uint32_t(JointMsg::PtStatus));
    now += std::chrono::milliseconds(500);
    module->withState([](SimJointState &st) { EXPECT_EQ(st.position(), 0); });

    sendJoint(JointMsg::ModeSwitch, {21});
    send(0x505, frame);
    read();
    for (int i = 0; i < 60; ++i) {
        now += std::chrono::milliseconds(100);
        send(0x505, frame);
    }
    r = replies();
    ASSERT_FALSE(r.empty());
    PtStatus st;
    ASSERT_TRUE(ptframe::unpackStatus(QByteArray(reinterpret_cast<char *>(r.back().payload), 8), s, st));
    EXPECT_NEAR(st.position, 1.0, 0.05);
}

// The host side of a download, frame by frame as the coder sends them.
void sendBlock(SimModuleTest &t, const QByteArray &image, int block)
{
    auto u32 = [](uint32_t a, uint32_t b) {
        QByteArray f(8, '\0');
        jointframe::writeI32(reinterpret_cast<uint8_t *>(f.data()), int32_t(a));
        jointframe::writeI32(reinterpret_cast<uint8_t *>(f.data()) + 4, int32_t(b));
        return f;
    };
    const int total = int((image.size() + 127) / 128);
    const QByteArray data = image.mid((block - 1) * 128, 128);
    uint8_t x = 0;
    for (char c : data)
        x ^= uint8_t(c);
    t.send(5, u32(total, block));
    t.send(5, u32(uint32_t((data.size() + 7) / 8), x));
    for (int at = 0; at < data.size(); at += 8)
        t.send(5, data.mid(at, 8)); // a short tail travels in a shorter last frame
    QByteArray end = QByteArray::fromHex("AA5555AA00000000");
    jointframe::writeI32(reinterpret_cast<uint8_t *>(end.data()) + 4, int32_t(data.size()));
    t.send(5, end);
    t.send(5, QByteArray::fromHex("AA5555AA55AAAA55"));
}

void sendMd5(SimModuleTest &t, const QByteArray &image, bool corrupt = false)
{
    QByteArray md5 = QCryptographicHash::hash(image, QCryptographicHash::Md5);
    if (corrupt)
        md5[0] = char(md5[0] ^ 1);
    t.send(5, md5.left(8));
    t.send(5, md5.mid(8, 8));
    QByteArray size(4, '\0');
    jointframe::writeI32(reinterpret_cast<uint8_t *>(size.data()), int32_t(image.size()));
    t.send(5, size);
}

void download(SimModuleTest &t, const QByteArray &image, bool corruptMd5 = false)
{
    for (int block = 1; block <= int((image.size() + 127) / 128); ++block)
        sendBlock(t, image, block);
    sendMd5(t, image, corruptMd5);
}

TEST_F(SimModuleTest, BootloaderRebuildsTheImageAndChecksMd5AndSize)
{
    QByteArray image;
    for (int i = 0; i < 296; ++i) // 128 + 128 + 40: a short last block
        image.append(char(i * 7));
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
        const std::vector<int> want = {int(JointMsg::FwPrepareAck), int(JointMsg::FwHandshakeAck),
                                       int(JointMsg::FwBlockAck),   int(JointMsg::FwBlockAck),
                                       int(JointMsg::FwBlockAck),   int(JointMsg::FwMd5Request),
                                       int(JointMsg::FwFinished)};
        EXPECT_EQ(steps, want);
        EXPECT_EQ(finish, corrupt ? 0 : 1);
        EXPECT_FALSE(module->inBootloader());
    }
    EXPECT_EQ(module->firmwareImage(), image);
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
        return r.empty() || r[0].msgType != uint32_t(JointMsg::FwBlockAck) ? -1 : jointframe::readI32(r[0].payload);
    };
    sendBlock(*this, image, 1);
    EXPECT_EQ(blockResult(), 0);
    EXPECT_TRUE(module->inBootloader());
    sendBlock(*this, image, 1);
    EXPECT_EQ(blockResult(), 1);
    sendMd5(*this, image);
    const auto r = replies();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(uint32_t(r[0].msgType), uint32_t(JointMsg::FwFinished));
    EXPECT_EQ(jointframe::readI32(r[0].payload), 1);
}

TEST(SimCanOpenDrive, AnswersSdosAndAbortsWhatItLacks)
{
    SimCanBus bus;
    bus.addAdapter(Kind::Pcan, 0, 1);
    auto call = [&](Op op, uint32_t value = 0, const simcan::Frame *f = nullptr) {
        simcan::Request r;
        r.op = op;
        r.kind = Kind::Pcan;
        r.value = value;
        if (f)
            r.frame = *f;
        return bus.handle(r, 1);
    };
    call(Op::Open);
    call(Op::Init, 1000000);
    call(Op::Start);
    auto drive = std::make_shared<SimCanOpenDrive>(SimCanOpenDrive::Config{3, 1000, {}});
    bus.attachNode(Kind::Pcan, 0, 0, drive);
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
    auto f = sdo({0x40, 0x91, 0x60, 1, 0, 0, 0, 0}); // gear ratio
    EXPECT_EQ(f.id, 0x583u);
    EXPECT_EQ(f.data[0], 0x43);
    EXPECT_EQ(f.data[4], 101);
    f = sdo({0x40, 0x00, 0x50, 0, 0, 0, 0, 0});
    EXPECT_EQ(f.data[0], 0x80);
    EXPECT_EQ(jointframe::readI32(f.data + 4), int32_t(canopenobj::kAbortNoObject));
    f = sdo({0x2B, 0x41, 0x60, 0, 1, 0, 0, 0}); // statusword is read-only
    EXPECT_EQ(jointframe::readI32(f.data + 4), int32_t(canopenobj::kAbortReadOnly));
    f = sdo({0x23, 0x40, 0x60, 0, 6, 0, 0, 0}); // controlword is 16-bit
    EXPECT_EQ(jointframe::readI32(f.data + 4), int32_t(canopenobj::kAbortLength));
    f = sdo({0x2B, 0x40, 0x60, 0, 6, 0, 0, 0});
    EXPECT_EQ(f.data[0], 0x60);
    EXPECT_EQ(drive->statusWord() & 0x6F, 0x21); // ready to switch on
}

} // namespace
