/*
 * Checks the byte format of the simulated USB link, whose messages carry either one whole frame or
 * none. Requests start with an operation byte and responses with an ok byte; a write request and a
 * positive response then bring a frame of fixed size. The tests send messages through encoder and
 * decoder, then feed the decoders hand-built bodies that break these rules.
 */
#include "EcmUsbFrame.h"
#include "SimEcmUsbWire.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> ecmUsbBody(const std::vector<uint8_t> &framed)
{
    return {framed.begin() + long(simecmusb::kHeaderSize), framed.end()};
}

// Fills a frame with bytes that step by 7 and wrap at 256: 1, 8, 15 and so on, with index 36
// giving 253 and index 37 giving 4. Neighbouring bytes differ, so a frame shifted by one place
// doesn't compare equal.
std::vector<uint8_t> patternFrame()
{
    std::vector<uint8_t> frame(EcmUsbFrame::kSize);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = uint8_t(i * 7 + 1);
    return frame;
}

} // namespace

TEST(SimEcmUsbWire, FramesCrossWholeInBothDirections)
{
    const auto framed = simecmusb::encodeRequest({simecmusb::Op::Write, patternFrame()});
    uint32_t length = 0;
    ASSERT_TRUE(simecmusb::decodeHeader(framed.data(), length));
    // One operation byte plus the frame.
    ASSERT_EQ(length, 1u + EcmUsbFrame::kSize);
    simecmusb::Request request;
    ASSERT_TRUE(simecmusb::decodeRequest(framed.data() + 4, length, request));
    EXPECT_EQ(request.op, simecmusb::Op::Write);
    EXPECT_EQ(request.frame, patternFrame());

    // The request object is reused and still holds the frame of the write above, so the empty
    // check also proves that decoding clears old content.
    for (auto op : {simecmusb::Op::Hello, simecmusb::Op::Open, simecmusb::Op::Close, simecmusb::Op::Read}) {
        const auto b = ecmUsbBody(simecmusb::encodeRequest({op, {}}));
        ASSERT_TRUE(simecmusb::decodeRequest(b.data(), b.size(), request));
        EXPECT_EQ(request.op, op);
        EXPECT_TRUE(request.frame.empty());
    }

    const auto rb = ecmUsbBody(simecmusb::encodeResponse({true, patternFrame()}));
    simecmusb::Response response;
    ASSERT_TRUE(simecmusb::decodeResponse(rb.data(), rb.size(), response));
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.frame, patternFrame());

    // A refusal carries no frame, whatever the server had at hand.
    const auto refused = ecmUsbBody(simecmusb::encodeResponse({false, patternFrame()}));
    // Only the ok byte is left. The response decoded next still holds the earlier frame, which has
    // to be gone afterwards.
    ASSERT_EQ(refused.size(), 1u);
    ASSERT_TRUE(simecmusb::decodeResponse(refused.data(), refused.size(), response));
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.frame.empty());
}

TEST(SimEcmUsbWire, MalformedMessagesAreRefused)
{
    const std::vector<uint8_t> frame = patternFrame();
    // The bodies are put together by hand because they must break the format: this one lacks the
    // last byte of its frame, the next adds a frame to an operation that takes none.
    std::vector<uint8_t> writeShort{uint8_t(simecmusb::Op::Write)};
    writeShort.insert(writeShort.end(), frame.begin(), frame.end() - 1);
    std::vector<uint8_t> helloWithFrame{uint8_t(simecmusb::Op::Hello)};
    helloWithFrame.insert(helloWithFrame.end(), frame.begin(), frame.end());
    const struct {
        const char *what;
        std::vector<uint8_t> bytes;
    } requests[] = {
        {"empty", {}},
        {"op 0", {0}},
        {"op after the last", {uint8_t(simecmusb::kLastOp + 1)}},
        {"write without its frame", {uint8_t(simecmusb::Op::Write)}},
        {"write with a short frame", writeShort},
        {"hello with a frame", helloWithFrame},
    };
    // For the empty case data() may be null, so the decoder has to check the size before it reads
    // the operation byte.
    for (const auto &c : requests) {
        simecmusb::Request request;
        EXPECT_FALSE(simecmusb::decodeRequest(c.bytes.data(), c.bytes.size(), request)) << c.what;
    }

    // A leading 0 means refused, and a refusal must end there.
    std::vector<uint8_t> refusalWithFrame{0};
    refusalWithFrame.insert(refusalWithFrame.end(), frame.begin(), frame.end());
    const struct {
        const char *what;
        std::vector<uint8_t> bytes;
    } responses[] = {
        {"empty", {}},
        {"ok neither 0 nor 1", {2}},
        {"refusal with a frame", refusalWithFrame},
        {"frame cut short", {1, 2, 3}},
    };
    for (const auto &c : responses) {
        simecmusb::Response response;
        EXPECT_FALSE(simecmusb::decodeResponse(c.bytes.data(), c.bytes.size(), response)) << c.what;
    }

    uint32_t length = 0;
    // A body holds at least its operation or ok byte, so a length of 0 is refused just like one
    // that is far too large.
    const uint8_t zero[4] = {0, 0, 0, 0};
    const uint8_t huge[4] = {0xFF, 0xFF, 0, 0};
    EXPECT_FALSE(simecmusb::decodeHeader(zero, length));
    EXPECT_FALSE(simecmusb::decodeHeader(huge, length));
}
