/*
 * Tests the simulated CAN bench at three levels: the byte form of requests and responses, the bus
 * itself, and the server that offers the bus to other clients. The bus tests call handle()
 * directly, with a process id as second argument that decides who owns an open adapter. The server
 * test sends the same requests through SimCanLink to an endpoint instead. Faults are switched on
 * at the bus object, and their effect is read from statuses and from a node's count of heard
 * frames.
 */
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"
#include "SimCanWire.h"
#include "SimSearchNode.h"

#include <gtest/gtest.h>
#include <unistd.h>

using Kind = SimCanBus::Kind;
using simcan::Op;
using simcan::Status;

namespace {

// The meaning of value depends on op: for Init it is the bit rate in bit/s. The adapter index is
// not a parameter and keeps its default.
simcan::Request request(Op op, Kind kind, uint32_t channel = 0, uint32_t value = 0)
{
    simcan::Request r;
    r.op = op;
    r.kind = kind;
    r.channel = channel;
    r.value = value;
    return r;
}

simcan::Frame probe(uint32_t id)
{
    simcan::Frame f;
    f.id = id;
    f.len = 1;
    f.data[0] = 0x64;
    return f;
}

// An open, started ControlCAN channel 0 at the given rate.
void startChannel(SimCanBus &bus, uint32_t bitRate, uint32_t pid = 1)
{
    // Open, Init and Start go out in this order under one pid. A failed ASSERT only leaves this
    // helper, and the calling test runs on.
    ASSERT_EQ(bus.handle(request(Op::Open, Kind::ControlCan), pid).status, Status::Ok);
    ASSERT_EQ(bus.handle(request(Op::Init, Kind::ControlCan, 0, bitRate), pid).status, Status::Ok);
    ASSERT_EQ(bus.handle(request(Op::Start, Kind::ControlCan), pid).status, Status::Ok);
}

size_t readCount(SimCanBus &bus)
{
    // Asks as process 1, the default owner in startChannel().
    return bus.handle(request(Op::Read, Kind::ControlCan, 0, 100), 1).frames.size();
}

void sendProbe(SimCanBus &bus, uint32_t id)
{
    simcan::Request r = request(Op::Send, Kind::ControlCan);
    r.frame = probe(id);
    // The response is dropped on purpose: callers look at what the node heard. A test that needs
    // the send status has to call handle() itself.
    bus.handle(r, 1);
}

} // namespace

TEST(SimCanWire, RequestsAndResponsesSurviveTheWire)
{
    simcan::Request r = request(Op::Send, Kind::Pcan, 3, 77);
    // Index 9, channel 3 and value 77 all differ, so two fields swapped in the encoding would
    // show.
    r.index = 9;
    r.frame = probe(0x123);
    r.frame.flags = simcan::kFrameExtended;
    const auto bytes = simcan::encodeRequest(r);
    uint32_t len = 0;
    ASSERT_TRUE(simcan::decodeHeader(bytes.data(), len));
    // The header's length counts the body alone, so header and body together must make up the
    // whole buffer.
    ASSERT_EQ(len + simcan::kHeaderSize, bytes.size());
    simcan::Request back;
    ASSERT_TRUE(simcan::decodeRequest(bytes.data() + 4, len, back));
    EXPECT_EQ(back.op, Op::Send);
    EXPECT_EQ(back.kind, Kind::Pcan);
    EXPECT_EQ(back.index, 9u);
    EXPECT_EQ(back.channel, 3u);
    EXPECT_EQ(back.value, 77u);
    EXPECT_EQ(back.frame.id, 0x123u);
    EXPECT_EQ(back.frame.flags, simcan::kFrameExtended);

    simcan::Response resp;
    resp.status = Status::Refused;
    // A negative value checks that the sign survives the trip through bytes.
    resp.value = -3;
    resp.frames = {probe(1), probe(2)};
    simcan::AdapterInfo info;
    info.index = 2;
    info.channelCount = 2;
    info.serial = std::string(40, 'S'); // cut to the field
    info.adapterType = "USBCAN-II";
    resp.adapters = {info};
    const auto rb = simcan::encodeResponse(resp);
    simcan::Response rback;
    ASSERT_TRUE(simcan::decodeResponse(rb.data() + 4, rb.size() - 4, rback));
    EXPECT_EQ(rback.status, Status::Refused);
    EXPECT_EQ(rback.value, -3);
    ASSERT_EQ(rback.frames.size(), 2u);
    EXPECT_EQ(rback.frames[1].id, 2u);
    ASSERT_EQ(rback.adapters.size(), 1u);
    // Of the 40 characters 19 are left: an overlong serial is shortened, and the response still
    // decodes.
    EXPECT_EQ(rback.adapters[0].serial, std::string(19, 'S'));
    EXPECT_EQ(rback.adapters[0].adapterType, "USBCAN-II");
}

TEST(SimCanWire, MalformedInputIsRefused)
{
    const auto good = simcan::encodeRequest(request(Op::Read, Kind::ControlCan));
    // Starts from a valid body without its 4 header bytes. Each copy below gets a single fault, so
    // a refusal can be put down to that fault.
    std::vector<uint8_t> body(good.begin() + 4, good.end());
    simcan::Request r;
    EXPECT_FALSE(simcan::decodeRequest(body.data(), body.size() - 1, r)) << "short";
    auto badOp = body;
    badOp[0] = 0;
    EXPECT_FALSE(simcan::decodeRequest(badOp.data(), badOp.size(), r));
    // Together with 0 above, this tests the values just outside both ends of the op range.
    badOp[0] = simcan::kLastOp + 1;
    EXPECT_FALSE(simcan::decodeRequest(badOp.data(), badOp.size(), r));
    auto badKind = body;
    badKind[1] = 3;
    EXPECT_FALSE(simcan::decodeRequest(badKind.data(), badKind.size(), r));
    auto badLen = body;
    // A classic CAN frame carries at most 8 data bytes, so 9 is the first length to refuse.
    badLen[20] = 9; // frame length byte
    EXPECT_FALSE(simcan::decodeRequest(badLen.data(), badLen.size(), r));

    // A length in the region of 2 GiB or more has to fail at the header, before a reader could
    // size a buffer by it.
    const uint8_t huge[4] = {0xFF, 0xFF, 0xFF, 0x7F};
    uint32_t len = 0;
    EXPECT_FALSE(simcan::decodeHeader(huge, len));

    simcan::Response resp;
    resp.frames = {probe(1)};
    auto rb = simcan::encodeResponse(resp);
    simcan::Response out;
    // 5 is the 4 header bytes plus one byte missing from the end of the body.
    EXPECT_FALSE(simcan::decodeResponse(rb.data() + 4, rb.size() - 5, out)) << "count and size disagree";
    // The 4 skips the header, so the count starts at body byte 8. The decoder has to hold it
    // against the bytes present before it reads frames.
    rb[4 + 8] = 0xFF; // frame count far beyond the body
    rb[4 + 9] = 0xFF;
    EXPECT_FALSE(simcan::decodeResponse(rb.data() + 4, rb.size() - 4, out));
}

TEST(SimCanWire, TimingRegistersGiveTheBitRate)
{
    struct Case {
        uint8_t t0, t1;
        uint32_t bitRate;
    };
    // The rate is 8000000 / ((low six bits of t0 + 1) * (low nibble of t1 + bits 4 to 6 of t1 +
    // 3)). For 0x03, 0x1C that is 8000000 / (4 * (12 + 1 + 3)) = 125000. The top bits do not
    // count: 0x80, 0xB6 gives 8000000 / (1 * 12), cut to 666666.
    const Case cases[] = {{0x00, 0x1C, 500000}, {0x00, 0x14, 1000000}, {0x03, 0x1C, 125000},
                          {0x81, 0xFA, 200000}, {0x31, 0x1C, 10000},   {0x80, 0xB6, 666666},
                          {0x7F, 0x7F, 5000},   {0x00, 0x16, 800000}};
    for (const Case &c : cases)
        EXPECT_EQ(simcan::bitRateFromTiming(c.t0, c.t1), c.bitRate) << int(c.t0) << "/" << int(c.t1);
    // A gap of about 1 % still matches, while gaps of 4 % and 5 % do not, so the tolerance lies in
    // between. Two zero rates are equal but must not match.
    EXPECT_TRUE(simcan::bitRatesMatch(33333, 33000));
    EXPECT_FALSE(simcan::bitRatesMatch(80000, 83333));
    EXPECT_FALSE(simcan::bitRatesMatch(47619, 50000));
    EXPECT_FALSE(simcan::bitRatesMatch(0, 0));
}

TEST(SimCanBusFaults, BitRateMismatchSilenceAndPower)
{
    SimCanBus bus;
    bus.addAdapter(Kind::ControlCan, 0, 2);
    // The node's rate is in kbit/s and the channel's in bit/s: 500 here is half of the 1000000
    // below.
    auto node = std::make_shared<SimSearchNode>(5, 1, 500);
    bus.attachNode(Kind::ControlCan, 0, 0, node);

    startChannel(bus, 1000000);
    sendProbe(bus, 5);
    EXPECT_EQ(node->framesHeard(), 0) << "a node at another rate hears nothing";
    EXPECT_EQ(readCount(bus), 0u);

    node->setBitRateKbps(1000);
    sendProbe(bus, 5);
    EXPECT_EQ(node->framesHeard(), 1);
    EXPECT_EQ(readCount(bus), 1u);

    bus.setBusSilent(Kind::ControlCan, 0, 0, true);
    sendProbe(bus, 5);
    EXPECT_EQ(node->framesHeard(), 1);
    // The three are the probe at the wrong rate, the one that was heard and the one on the silent
    // bus.
    EXPECT_EQ(bus.hostFrameCount(Kind::ControlCan, 0, 0), 3u) << "sends still succeed";
    bus.setBusSilent(Kind::ControlCan, 0, 0, false);

    bus.setNodePowered(node.get(), false);
    sendProbe(bus, 5);
    EXPECT_EQ(node->framesHeard(), 1);
    // Power cycling also brings back a node that was switched off, and its count goes on from 1
    // instead of restarting.
    bus.powerCycle(node.get());
    sendProbe(bus, 5);
    EXPECT_EQ(node->framesHeard(), 2);

    // Unlike silence, which lets the send succeed, this fault reaches the sender as a status.
    bus.setSendFailure(Kind::ControlCan, 0, 0, true);
    simcan::Request s = request(Op::Send, Kind::ControlCan);
    s.frame = probe(5);
    EXPECT_EQ(bus.handle(s, 1).status, Status::SendFailed);
}

TEST(SimCanBusFaults, OpenFailuresAbsenceAndOwnership)
{
    SimCanBus bus;
    bus.addAdapter(Kind::ControlCan, 0, 2);
    bus.setOpenFailure(Kind::ControlCan, 0, -3);
    auto r = bus.handle(request(Op::Open, Kind::ControlCan), 1);
    EXPECT_EQ(r.status, Status::Refused);
    // The code set with setOpenFailure() comes back unchanged in value; std::nullopt then clears
    // the fault.
    EXPECT_EQ(r.value, -3);
    bus.setOpenFailure(Kind::ControlCan, 0, std::nullopt);

    EXPECT_EQ(bus.handle(request(Op::Open, Kind::ControlCan), 1).status, Status::Ok);
    EXPECT_EQ(bus.handle(request(Op::Open, Kind::ControlCan), 2).status, Status::InUse)
        << "another process cannot take an open adapter";
    // The adapter has two channels, 0 and 1, so 2 is the first bad one. The next rate, 2 Mbit/s,
    // is above classic CAN's limit of 1 Mbit/s.
    EXPECT_EQ(bus.handle(request(Op::Init, Kind::ControlCan, 2, 500000), 1).status, Status::BadChannel);
    EXPECT_EQ(bus.handle(request(Op::Init, Kind::ControlCan, 0, 2000000), 1).status, Status::BadBitRate);
    bus.releaseClient(1);
    EXPECT_FALSE(bus.isOpen(Kind::ControlCan, 0)) << "a vanished process releases its adapters";

    bus.setAdapterPresent(Kind::ControlCan, 0, false);
    EXPECT_EQ(bus.handle(request(Op::Open, Kind::ControlCan), 1).status, Status::AdapterAbsent);
    EXPECT_TRUE(bus.handle(request(Op::ListAdapters, Kind::ControlCan), 1).adapters.empty());
}

TEST(SimCanBusServer, ServesAnotherClientAndReleasesItOnDisconnect)
{
    SimCanBus bus;
    bus.addAdapter(Kind::ControlCan, 0, 2);
    SimCanBusServer server(bus);
    // The process id keeps test runs that overlap from meeting on one endpoint.
    const std::string endpoint = "/tmp/zem-sim-bus-" + std::to_string(::getpid());
    ASSERT_TRUE(server.start(endpoint));
    SimCanBusServer second(bus);
    EXPECT_FALSE(second.start(endpoint)) << "one bench per endpoint";

    SimCanLink::setEndpoint(endpoint);
    simcan::Response resp;
    // The return value tells whether the bench answered, and status what it answered. Without a
    // bench, as after stop() below, the call returns false and sets NoBench.
    ASSERT_TRUE(SimCanLink::call(request(Op::Open, Kind::ControlCan), resp));
    EXPECT_EQ(resp.status, Status::Ok);
    EXPECT_TRUE(bus.isOpen(Kind::ControlCan, 0));

    server.stop();
    EXPECT_FALSE(bus.isOpen(Kind::ControlCan, 0)) << "the client's connection went with the server";
    EXPECT_FALSE(SimCanLink::call(request(Op::Open, Kind::ControlCan), resp));
    EXPECT_EQ(resp.status, Status::NoBench);
    // The endpoint is static and outlives this test, so it is pointed away from the stopped
    // server's path.
    SimCanLink::setEndpoint("/tmp/zem-sim-bus-none");
}
