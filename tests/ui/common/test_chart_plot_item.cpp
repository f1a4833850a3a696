// The scene-graph chart: its axes' ranges, ticks and labels, the scroll, zoom and mapping that the
// chart components' mouse handling builds on, and the geometry made from the series once a frame.
#include "AppStartup.h"
#include "ChartPlotItem.h"
#include "ChartValueAxis.h"

#include <QLineSeries>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSGClipNode>
#include <QSGGeometryNode>
#include <QScatterSeries>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

TEST(ChartValueAxis, LabelsFollowTheirFormat)
{
    struct Case {
        const char *format;
        double value;
        const char *label;
    };
    const Case cases[] = {
        {"%.2fs", 40, "40.00s"},     {"%.2fs", 7.4444, "7.44s"}, {"%.0f", 958.9, "959"},
        {"%.0f", -0.3, "-0"},        {"%d", 2.9, "2"},           {"%d", -2.9, "-2"},
        {"%d", 1e19, "10000000000000000000"},                    {"%.1f%%", 5, "5.0%"},
        {"", 1.5, "1.5"},            {"%s", 1.5, "1.5"},         {"%n", 3, "3"},
        {"%.2f %.2f", 1, "1"},       {"%.200f", 1, "1"},         {"%.0f", NAN, "nan"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChartValueAxis::formatLabel(QString::fromLatin1(c.format), c.value), QString::fromLatin1(c.label))
            << c.format << " " << c.value;
}

TEST(ChartValueAxis, TicksRunEvenlyFromMinToMax)
{
    ChartValueAxis axis;
    axis.setRange(-3, 5.8);
    axis.setTickCount(7);
    const QList<double> ticks = axis.ticks();
    ASSERT_EQ(ticks.size(), 7);
    EXPECT_EQ(ticks.front(), -3);
    EXPECT_EQ(ticks.back(), 5.8);
    for (int k = 1; k < 7; ++k)
        EXPECT_NEAR(ticks[k] - ticks[k - 1], 8.8 / 6, 1e-12);
    axis.setTickCount(1);
    EXPECT_EQ(axis.ticks().size(), 2) << "both ends are always ticked";
}

// A chart view's axis: min above max moves max along and the reverse; a reversed or non-finite
// range is refused; only a real change notifies.
TEST(ChartValueAxis, RangeRules)
{
    ChartValueAxis axis;
    axis.setRange(0, 40);
    QSignalSpy mins(&axis, &ChartValueAxis::minChanged);
    QSignalSpy maxs(&axis, &ChartValueAxis::maxChanged);
    axis.setMin(50);
    EXPECT_EQ(axis.min(), 50);
    EXPECT_EQ(axis.max(), 50);
    axis.setMax(-10);
    EXPECT_EQ(axis.min(), -10);
    EXPECT_EQ(axis.max(), -10);
    EXPECT_EQ(mins.count(), 2);
    EXPECT_EQ(maxs.count(), 2);
    axis.setRange(0, 0);
    axis.setRange(5, 1);
    axis.setRange(NAN, 1);
    axis.setRange(0, INFINITY);
    EXPECT_EQ(axis.min(), 0);
    EXPECT_EQ(axis.max(), 0);
    mins.clear();
    maxs.clear();
    axis.setRange(0, 0);
    axis.setMax(0);
    EXPECT_EQ(mins.count() + maxs.count(), 0);
}

class ChartPlotItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppStartup::registerQmlTypes();
        QQmlComponent component(&m_engine);
        component.setData(R"(
import QtQuick
import QtCharts
import ChartPlotItem 1.0
import ChartValueAxis 1.0
ChartPlotItem {
    width: 800; height: 300; margin: 0
    axisX: ax; axisY: ay
    ChartValueAxis { id: ax; objectName: "x"; min: 0; max: 40; tickCount: 9; labelFormat: "%.2fs" }
    ChartValueAxis { id: ay; objectName: "y"; min: -100; max: 100; tickCount: 7; labelFormat: "%.0f" }
    LineSeries { objectName: "value"; name: "value"; color: "#05ACFF"; width: 1.5 }
    LineSeries { objectName: "hidden"; name: "hidden"; visible: false }
    ScatterSeries { objectName: "marker"; markerSize: 8; color: "#05ACFF"; borderColor: "#000000" }
}
)", QUrl(QStringLiteral("qrc:/test/Chart.qml")));
        m_item.reset(qobject_cast<ChartPlotItem *>(component.create()));
        ASSERT_TRUE(m_item) << qPrintable(component.errorString());
        value = m_item->findChild<QLineSeries *>(QStringLiteral("value"));
        hidden = m_item->findChild<QLineSeries *>(QStringLiteral("hidden"));
        marker = m_item->findChild<QScatterSeries *>(QStringLiteral("marker"));
        ASSERT_TRUE(value && hidden && marker);
    }
    void TearDown() override
    {
        delete m_node;
    }

    // The geometry of the next frame, made as the renderer asks for it.
    QSGNode *paint()
    {
        m_item->updatePolish();
        m_node = m_item->updatePaintNode(m_node, nullptr);
        return m_node;
    }
    QSGClipNode *seriesClip()
    {
        QSGNode *n = paint()->lastChild();
        return static_cast<QSGClipNode *>(n);
    }
    static QSGGeometry *geometryOf(QSGNode *node) { return static_cast<QSGGeometryNode *>(node)->geometry(); }
    // Vertices of a node that lie on the item: what it draws (an empty node keeps its few
    // vertices far outside).
    int drawnVertices(QSGNode *node) const
    {
        QSGGeometry *g = geometryOf(node);
        const QRectF item(0, 0, m_item->width(), m_item->height());
        int n = 0;
        for (int i = 0; i < g->vertexCount(); ++i) {
            const float *v = static_cast<const float *>(g->vertexData()) + i * g->sizeOfVertex() / sizeof(float);
            n += item.contains(QPointF(v[0], v[1])) ? 1 : 0;
        }
        return n;
    }

    QQmlEngine m_engine;
    std::unique_ptr<ChartPlotItem> m_item;
    QSGNode *m_node = nullptr;
    QLineSeries *value = nullptr;
    QLineSeries *hidden = nullptr;
    QScatterSeries *marker = nullptr;
};

// Each line series is one strip through all its points, in item pixels; a hidden series draws
// nothing; the marker series draws filled circles only where its points are.
TEST_F(ChartPlotItemTest, EverySeriesPointIsAVertexOfItsStrip)
{
    QList<QPointF> points;
    for (int i = 0; i < 2000; ++i)
        points << QPointF(i * 0.04, 90 * std::sin(i / 20.0));
    value->replace(points);
    hidden->replace(points);
    QSGClipNode *clip = seriesClip();
    ASSERT_EQ(clip->childCount(), 4) << "three series and the markers";
    QSGGeometry *strip = geometryOf(clip->childAtIndex(0));
    EXPECT_EQ(strip->drawingMode(), QSGGeometry::DrawLineStrip);
    ASSERT_EQ(strip->vertexCount(), 2000);
    EXPECT_FLOAT_EQ(strip->lineWidth(), 1.5f);
    const QRectF plot = m_item->plotArea();
    for (int i : {0, 999, 1999}) {
        const QPointF expected = m_item->mapToPosition(points[i]);
        EXPECT_NEAR(strip->vertexDataAsPoint2D()[i].x, expected.x(), 1e-3);
        EXPECT_NEAR(strip->vertexDataAsPoint2D()[i].y, expected.y(), 1e-3);
    }
    EXPECT_NEAR(strip->vertexDataAsPoint2D()[0].x, plot.left(), 1e-3) << "X 0 at the plot's left edge";
    EXPECT_EQ(drawnVertices(clip->childAtIndex(1)), 0) << "hidden";
    EXPECT_EQ(drawnVertices(clip->childAtIndex(3)), 0) << "no marker point";

    marker->append(20, 0);
    marker->append(500, 0); // outside the X range: not drawn
    const int one = drawnVertices(seriesClip()->childAtIndex(3));
    EXPECT_GT(one, 0);
    EXPECT_EQ(geometryOf(seriesClip()->childAtIndex(3))->vertexCount(), one);
    marker->append(30, 50);
    EXPECT_EQ(drawnVertices(seriesClip()->childAtIndex(3)), 2 * one);

    // The next frame draws what the series hold then; an emptied series draws nothing but keeps
    // vertices, so that the renderer keeps it in its batches.
    value->replace(points.mid(0, 10));
    EXPECT_EQ(geometryOf(seriesClip()->childAtIndex(0))->vertexCount(), 10);
    value->clear();
    EXPECT_EQ(drawnVertices(seriesClip()->childAtIndex(0)), 0);
    EXPECT_GT(geometryOf(seriesClip()->childAtIndex(0))->vertexCount(), 0);
}

// The legend lists the visible line series by name, never the marker series.
TEST_F(ChartPlotItemTest, LegendListsTheVisibleLines)
{
    m_item->plotArea();
    EXPECT_EQ(m_item->legendTexts(), QStringList{QStringLiteral("value")});
    hidden->setVisible(true);
    value->setName(QStringLiteral("电流 =100mA"));
    m_item->plotArea();
    EXPECT_EQ(m_item->legendTexts(), (QStringList{QStringLiteral("电流 =100mA"), QStringLiteral("hidden")}));
    m_item->setLegendVisible(false);
    m_item->plotArea();
    EXPECT_TRUE(m_item->legendTexts().isEmpty());
}

// Scrolls move both ends by the pixels' worth of the plot area; zoom divides the spans about the
// centre and zoomReset brings back the ranges before the first zoom; positions and values map
// both ways.
TEST_F(ChartPlotItemTest, ScrollZoomAndMapping)
{
    ChartValueAxis *x = m_item->axisX();
    ChartValueAxis *y = m_item->axisY();
    const QRectF plot = m_item->plotArea();
    ASSERT_GT(plot.width(), 0);
    m_item->scrollLeft(-200);
    EXPECT_NEAR(x->min(), 200 * 40 / plot.width(), 1e-9);
    EXPECT_NEAR(x->max() - x->min(), 40, 1e-9);
    m_item->scrollRight(-200);
    EXPECT_NEAR(x->min(), 0, 1e-9);
    m_item->scrollUp(plot.height() / 2);
    EXPECT_NEAR(y->min(), 0, 1e-9);
    EXPECT_NEAR(y->max(), 200, 1e-9);
    m_item->scrollDown(plot.height() / 2);

    const QPointF value(12.5, 33);
    const QPointF pixel = m_item->mapToPosition(value);
    const QPointF back = m_item->mapToValue(pixel);
    EXPECT_NEAR(back.x(), 12.5, 1e-9);
    EXPECT_NEAR(back.y(), 33, 1e-9);
    EXPECT_NEAR(m_item->mapToPosition(QPointF(0, -100)).y(), plot.bottom(), 1e-9);

    EXPECT_FALSE(m_item->isZoomed());
    m_item->zoom(2);
    EXPECT_NEAR(x->min(), 10, 1e-9);
    EXPECT_NEAR(x->max(), 30, 1e-9);
    EXPECT_NEAR(y->min(), -50, 1e-9);
    m_item->zoom(0.5);
    m_item->scrollLeft(100);
    m_item->zoomReset();
    EXPECT_FALSE(m_item->isZoomed());
    EXPECT_NEAR(x->min(), 0, 1e-9);
    EXPECT_NEAR(x->max(), 40, 1e-9);
    EXPECT_NEAR(y->max(), 100, 1e-9);
    for (double bad : {0.0, -1.0, 1.0, double(NAN)})
        m_item->zoom(bad);
    EXPECT_FALSE(m_item->isZoomed());
}

// The Y labels' width sets the plot's left edge: wider labels narrow the plot.
TEST_F(ChartPlotItemTest, WiderLabelsNarrowThePlot)
{
    const QRectF narrow = m_item->plotArea();
    QSignalSpy moved(m_item.get(), &ChartPlotItem::plotAreaChanged);
    m_item->axisY()->setRange(-60000000, 66000000);
    const QRectF wide = m_item->plotArea();
    EXPECT_GT(wide.left(), narrow.left());
    EXPECT_EQ(wide.right(), narrow.right());
    EXPECT_EQ(moved.count(), 1);
}
