/*
 * Downloads a 1000-byte image to the simulated module and checks that the module ends up with the
 * same bytes. Two opening steps are each acknowledged, then the blocks follow, then the MD5 and
 * the size. Frames inside a block go out back to back, and the test waits for an answer only at
 * the end of each block.
 */
#include "JointBusFixture.h"

#include <QCryptographicHash>

namespace {

MotorCtrlCmd fw(uint8_t sub, int32_t a = 0, int32_t b = 0)
{
    MotorCtrlCmd c = makeMotorCtrlCmd(MOTOR_CMD_FILE_DOWNLOAD, sub);
    setCmdValue(c, 0, a);
    setCmdValue(c, 1, b);
    return c;
}

// The byte count takes the first value and the bytes start at offset 4, where fw() puts its second
// value. Callers pass at most 8 bytes at a time.
MotorCtrlCmd fwData(const QByteArray &bytes)
{
    MotorCtrlCmd c = fw(4, int32_t(bytes.size()));
    std::memcpy(c.data + 4, bytes.constData(), size_t(bytes.size()));
    return c;
}

// The download's frames go out in bursts without pauses: the module must still rebuild the image,
// so nothing on the way may reorder or drop frames of one block.
TEST_F(JointBusTest, FirmwareImageSentInBurstsIsRebuiltAndAccepted)
{
    const int id = connected(5);
    QByteArray image;
    for (int i = 0; i < 1000; ++i) // 7 full blocks and a 104-byte tail
        image.append(char((i * 31) ^ (i >> 3)));
    // If no report arrives and result stays -1, the masked value is 255, which matches neither of
    // the expected answers 0 and 1.
    auto step = [&](uint8_t expectedStep) {
        int32_t result = -1;
        EXPECT_TRUE(waitValue(id, MOTOR_RSP_FILE_DOWNLOAD, expectedStep, result)) << int(expectedStep);
        return result & 0xFF;
    };
    auto exec = [&](const MotorCtrlCmd &c) { ASSERT_EQ(Motor_ExecuteCmd(id, &c), 0); };

    exec(fw(0));
    EXPECT_EQ(step(0), 1);
    exec(fw(1));
    EXPECT_EQ(step(1), 1);
    // Rounds up: (1000 + 127) / 128 gives 8 blocks, numbered from 1.
    const int total = int((image.size() + 127) / 128);
    for (int block = 1; block <= total; ++block) {
        const QByteArray data = image.mid((block - 1) * 128, 128);
        uint8_t x = 0;
        for (char c : data)
            x ^= uint8_t(c);
        exec(fw(2, total, block));
        // Announces the frame count and the XOR of the block's bytes before the data: 16 frames
        // for a full block, (104 + 7) / 8 = 13 for the tail.
        exec(fw(3, int32_t((data.size() + 7) / 8), x));
        for (int at = 0; at < data.size(); at += 8)
            exec(fwData(data.mid(at, 8)));
        exec(fw(5, int32_t(data.size())));
        exec(fw(6));
        // The next block may start only after this answer; a refused block ends the test.
        ASSERT_EQ(step(2), 1) << "block " << block;
    }
    EXPECT_EQ(step(3), 0); // the MD5 request
    const QByteArray md5 = QCryptographicHash::hash(image, QCryptographicHash::Md5);
    // The 16-byte digest does not fit one 8-byte frame, so it goes as two halves, followed by the
    // image size as four bytes.
    exec(fwData(md5.left(8)));
    exec(fwData(md5.mid(8)));
    QByteArray size(4, '\0');
    jointframe::writeI32(reinterpret_cast<uint8_t *>(size.data()), int32_t(image.size()));
    exec(fwData(size));
    EXPECT_EQ(step(4), 1);
    EXPECT_EQ(module->firmwareImage(), image);
}

} // namespace
