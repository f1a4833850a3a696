/*
 * Checks the byte format of the simulated EtherCAT link by encoding messages and decoding them
 * again. A framed message is a four-byte header with the body length, followed by the body; the
 * header is decoded first, because the body decoders need that length. The second test damages
 * sound bodies in one place at a time and expects a refusal.
 */
#include "SimEcatWire.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> ecatBody(const std::vector<uint8_t> &framed)
{
    return {framed.begin() + long(simecat::kHeaderSize), framed.end()};
}

} // namespace

TEST(SimEcatWire, RequestsAndResponsesRoundTripWithTheirData)
{
    simecat::Request request;
    request.op = simecat::Op::SdoWrite;
    request.flag = 1;
    // A negative number shows that the sign survives the trip.
    request.a = -3;
    request.b = 0x12345678;
    request.index = 0x6081;
    request.sub = 2;
    request.data = {1, 2, 3, 4};
    const auto framed = simecat::encodeRequest(request);
    uint32_t length = 0;
    ASSERT_TRUE(simecat::decodeHeader(framed.data(), length));
    ASSERT_EQ(length, simecat::kRequestFixed + 4);
    simecat::Request back;
    // The body starts right after the four header bytes, and the length passed on is the decoded
    // one.
    ASSERT_TRUE(simecat::decodeRequest(framed.data() + 4, length, back));
    EXPECT_EQ(back.op, request.op);
    EXPECT_EQ(back.flag, 1);
    EXPECT_EQ(back.a, -3);
    EXPECT_EQ(back.b, 0x12345678);
    EXPECT_EQ(back.index, 0x6081);
    EXPECT_EQ(back.sub, 2);
    EXPECT_EQ(back.data, request.data);

    simecat::Response response;
    response.ok = true;
    response.value = -7;
    // 2000 bytes need a length field wider than one byte.
    response.data.assign(2000, 0xA5);
    const auto rb = ecatBody(simecat::encodeResponse(response));
    simecat::Response rback;
    ASSERT_TRUE(simecat::decodeResponse(rb.data(), rb.size(), rback));
    EXPECT_TRUE(rback.ok);
    EXPECT_EQ(rback.value, -7);
    EXPECT_EQ(rback.data, response.data);
}

TEST(SimEcatWire, MalformedBodiesAreRefused)
{
    simecat::Request request;
    request.op = simecat::Op::Exchange;
    request.data = {9, 9};
    const auto good = ecatBody(simecat::encodeRequest(request));
    struct Case {
        const char *what;
        size_t offset;
        uint8_t value;
    };
    // Each case changes a single byte of a sound body. That body carries two data bytes, so a
    // length of 3 claims one too many and a length of 1 leaves one over.
    const Case cases[] = {
        {"op 0", 0, 0},
        {"op past the last", 0, simecat::kLastOp + 1},
        {"flag other than 0/1", 1, 2},
        {"reserved byte set", 3, 1},
        {"data length beyond the body", 14, 3},
        {"data length short of the body", 14, 1},
    };
    for (const Case &c : cases) {
        auto bad = good;
        bad[c.offset] = c.value;
        simecat::Request out;
        EXPECT_FALSE(simecat::decodeRequest(bad.data(), bad.size(), out)) << c.what;
    }
    simecat::Request out;
    EXPECT_FALSE(simecat::decodeRequest(good.data(), simecat::kRequestFixed - 1, out)) << "short body";

    simecat::Response response;
    response.data = {1};
    auto rb = ecatBody(simecat::encodeResponse(response));
    simecat::Response rout;
    EXPECT_FALSE(simecat::decodeResponse(rb.data(), rb.size() - 1, rout)) << "data cut short";
    // The full size is passed again, so the first byte, which holds the ok flag, is the only thing
    // wrong.
    rb[0] = 2;
    EXPECT_FALSE(simecat::decodeResponse(rb.data(), rb.size(), rout)) << "ok other than 0/1";

    // Whichever byte order is used, these bytes give at least 65535.
    uint8_t header[4] = {0xFF, 0xFF, 0, 0};
    uint32_t length = 0;
    EXPECT_FALSE(simecat::decodeHeader(header, length)) << "a body longer than any request";
}
