/*
 * Reads the FontType enumerator through Qt's meta-object and pins its key names, their order and
 * their values 0 to 3.
 */
#include "DesignCode.h"

#include <QMetaEnum>
#include <gtest/gtest.h>

TEST(DesignCode, FontTypes)
{
    const QMetaObject &meta = DesignCode::staticMetaObject;
    const QMetaEnum e = meta.enumerator(meta.indexOfEnumerator("FontType"));
    ASSERT_EQ(e.keyCount(), 4);
    const char *names[] = {"Title", "SmallTitle", "Content", "About"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(e.key(i), names[i]);
        EXPECT_EQ(e.value(i), i);
    }
}
