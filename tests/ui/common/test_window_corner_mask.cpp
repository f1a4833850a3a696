// The tool windows' corner mask: what it makes transparent again over an opaque clear colour, and
// the window's alpha channel, which an opaque clear colour would drop.
#include "WindowCornerMask.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

TEST(WindowCornerMask, CoversTheCornersAndTheFrameButNotTheInside)
{
    const struct {
        QSizeF size;
        qreal radius;
        qreal corner; // side of each corner square
    } cases[] = {
        {{1240, 640}, 10, 12}, {{1240, 640}, 9.5, 12}, {{400, 300}, 0, 2}, {{16, 12}, 10, 6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.radius);
        const QList<QRectF> rects = WindowCornerMask::coveredRects(c.size, c.radius);
        const QRectF all(QPointF(0, 0), c.size);
        qreal covered = 0;
        for (int i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(all.contains(rects[i])) << i;
            for (int j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " " << j;
            covered += rects[i].width() * rects[i].height();
        }
        EXPECT_EQ(rects.first(), QRectF(0, 0, c.corner, c.corner));
        const qreal w = c.size.width(), h = c.size.height();
        const qreal inside = std::max<qreal>(0, w - 4) * std::max<qreal>(0, h - 4);
        // Every pixel of the two-pixel frame, plus the corner squares' insides, and nothing more.
        const qreal frameAndCorners = w * h - inside + 4 * std::max<qreal>(0, c.corner - 2) * std::max<qreal>(0, c.corner - 2);
        EXPECT_DOUBLE_EQ(covered, std::min(w * h, frameAndCorners));
        for (const QRectF &r : rects)
            EXPECT_FALSE(r.contains(all.center()));
    }
    EXPECT_TRUE(WindowCornerMask::coveredRects({0, 0}, 10).isEmpty());
}

TEST(WindowCornerMask, KeepsTheWindowsAlphaChannelWhateverItsClearColour)
{
    QQuickWindow window;
    window.setColor(QColor(0x24, 0x24, 0x24));
    ASSERT_LT(window.requestedFormat().alphaBufferSize(), 8) << "an opaque clear colour asks for no alpha";
    WindowCornerMask mask; // as QML makes it: parented once made
    mask.setParentItem(window.contentItem());
    EXPECT_EQ(window.requestedFormat().alphaBufferSize(), 8);
    // A clear colour made transparent and opaque again drops the channel; the mask asks again.
    window.setColor(Qt::transparent);
    window.setColor(QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(window.requestedFormat().alphaBufferSize(), 8);
    EXPECT_EQ(mask.window(), &window);
}
