/*
 * Checks the byte offsets of CanDataStruct, its round trip through QVariant after
 * registerCanMetaTypes(), and the status canOpenStatus() gives for an adapter result.
 */
#include "CanDataStruct.h"
#include "ErrCode.h"

#include <QVariant>
#include <cstddef>
#include <gtest/gtest.h>

TEST(CanRecords, FrameLayoutAndMetaType)
{
    EXPECT_EQ(offsetof(CanDataStruct, id), 0u);
    EXPECT_EQ(offsetof(CanDataStruct, len), 4u);
    EXPECT_EQ(offsetof(CanDataStruct, data), 8u);

    registerCanMetaTypes();
    CanDataStruct frame;
    frame.id = 0x123;
    frame.len = 3;
    frame.data[2] = 0x64;
    const QVariant v = QVariant::fromValue(frame);
    const auto back = v.value<CanDataStruct>();
    EXPECT_EQ(back.id, 0x123u);
    EXPECT_EQ(back.len, 3u);
    EXPECT_EQ(back.data[2], 0x64);
    EXPECT_TRUE(QMetaType::fromName("CanDataStruct").isValid());
}

TEST(CanRecords, OpenStatusMapping)
{
    struct Case { int adapterResult; int status; };
    // Here 0, -1 and -4 have a status of their own, while -5, 1 and 7 share 1285, so positive
    // results take the fallback too.
    const Case cases[] = {{0, 1284}, {-1, 1283}, {-4, 1280}, {-5, 1285}, {1, 1285}, {7, 1285}};
    for (const auto &c : cases)
        EXPECT_EQ(canOpenStatus(c.adapterResult), c.status) << "adapter result " << c.adapterResult;
}
