/*
 * Draws line and scatter series with axes, grid, labels and legend as a scene graph item. Changes
 * on the GUI thread set dirty flags and ask for a frame; the polish then places the texts and
 * computes the plot rectangle, and updatePaintNode builds the geometry from that layout on the
 * render thread. A layout, range or look change repaints everything, while a change of points
 * refills just that series' line and, where needed, the shared marks. Layout, painting and the
 * public conversions all use one PlotMapping, made from m_plotArea and the axis ranges, so they
 * agree on every pixel.
 */
#include "ChartPlotItem.h"

#include "ChartNumberText.h"
#include "SceneGraphPieces.h"
#include "TextPieces.h"
#include "ThreadHandover.h"

#include <QFontMetricsF>
#include <QSGClipNode>
#include <QScatterSeries>
#include <QXYSeries>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// Room the layout keeps, in pixels, beside the Y labels, the last X label, above the plot and
// below the X labels; the legend's top, its marker, the marker's gap to the name and the space
// between two entries. The background leaves a frame of kBackgroundInset around it.
constexpr qreal kYLabelRoom = 18;
constexpr qreal kRightRoom = 11;
constexpr qreal kTopRoom = 20;
constexpr qreal kBottomRoom = 11;
constexpr qreal kLegendTop = 22;
constexpr qreal kLegendMarker = 8;
constexpr qreal kLegendGap = 5;
constexpr qreal kLegendSpacing = 12;
// A line series shows its points as dots of this diameter when it is asked to.
constexpr qreal kPointDot = 6;
// Each segment is a triangle of its own, so a dot costs 60 vertices and a scatter marker, drawn as
// two discs, 120.
constexpr int kCircleSegments = 20;
constexpr qreal kBackgroundInset = 9;

bool isScatter(const QXYSeries *series)
{
    return series->type() == QAbstractSeries::SeriesTypeScatter;
}

// Qt Charts gives a series it has not coloured this pen colour; the chart's palette colours it.
const QColor kUnsetColor(1, 2, 0);
const QColor kPalette[] = {QColor(0x20, 0x9f, 0xdf), QColor(0x99, 0xca, 0x53), QColor(0xf6, 0xa6, 0x25),
                           QColor(0x6d, 0x5f, 0xd5), QColor(0xbf, 0x59, 0x3e)};

QColor seriesColor(const QXYSeries *series, int index)
{
    // The index is the series' place in m_series and wraps round the five palette colours: index 5
    // takes the colour of index 0. The line, its dots and its legend marker must all pass the same
    // index to match.
    const QColor c = series->color();
    return c == kUnsetColor ? kPalette[index % std::size(kPalette)] : c;
}

// A line drawn on a pixel's centre, so that a one-pixel line covers one row or column.
qreal crisp(qreal v)
{
    // Both 12.3 and 12.9 give 12.5, the centre of pixel 12.
    return std::floor(v) + 0.5;
}

QSGGeometryNode *lineNode(QSGGeometry::DrawingMode mode)
{
    QSGGeometryNode *node = zem::sg::flatColorNode(Qt::black);
    node->geometry()->setDrawingMode(mode);
    return node;
}

// Where a node with nothing to draw puts its vertices: the renderer leaves a node of no vertices
// out of its batches and may keep it out once it has some, so an empty node draws a point of no
// size far outside the item instead.
constexpr float kNowhere = -1e5f;
// One whole triangle, the least that a node of triangles can draw.
constexpr int kEmptyVertices = 3;

// Fills a flat colour node with line segments (two points each) or a strip.
void fillLines(QSGGeometryNode *node, const std::vector<QPointF> &points, const QColor &color, qreal width = 1)
{
    QSGGeometry *g = node->geometry();
    g->setLineWidth(float(width));
    if (points.empty()) {
        // Two vertices are the least that make a segment or a strip. Moving them away also wipes
        // what the node drew before, so passing no points is how a hidden grid, axis or series
        // disappears.
        g->allocate(2);
        g->vertexDataAsPoint2D()[0].set(kNowhere, kNowhere);
        g->vertexDataAsPoint2D()[1].set(kNowhere, kNowhere);
        node->markDirty(QSGNode::DirtyGeometry);
        zem::sg::setFlatColor(node, color);
        return;
    }
    g->allocate(int(points.size()));
    auto *v = g->vertexDataAsPoint2D();
    for (const QPointF &p : points)
        (v++)->set(float(p.x()), float(p.y()));
    node->markDirty(QSGNode::DirtyGeometry);
    zem::sg::setFlatColor(node, color);
}

void circle(std::vector<QSGGeometry::ColoredPoint2D> &out, QPointF c, qreal r, const QColor &color)
{
    // A fan about the centre, written out as separate triangles so that any number of circles can
    // follow one another in a single node.
    for (int i = 0; i < kCircleSegments; ++i) {
        const qreal a0 = 2 * M_PI * i / kCircleSegments, a1 = 2 * M_PI * (i + 1) / kCircleSegments;
        out.push_back(zem::sg::colouredVertex(c, color));
        out.push_back(zem::sg::colouredVertex(c + QPointF(r * std::cos(a0), r * std::sin(a0)), color));
        out.push_back(zem::sg::colouredVertex(c + QPointF(r * std::cos(a1), r * std::sin(a1)), color));
    }
}

void square(std::vector<QSGGeometry::ColoredPoint2D> &out, const QRectF &r, const QColor &color)
{
    // Two triangles that share the diagonal from the bottom left to the top right corner.
    const QPointF p[] = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomLeft(), r.topRight(), r.bottomRight()};
    for (const QPointF &q : p)
        out.push_back(zem::sg::colouredVertex(q, color));
}

void fillColoured(QSGGeometryNode *node, const std::vector<QSGGeometry::ColoredPoint2D> &vertices)
{
    QSGGeometry *g = node->geometry();
    if (vertices.empty()) {
        g->allocate(kEmptyVertices, 0);
        for (int i = 0; i < kEmptyVertices; ++i)
            g->vertexDataAsColoredPoint2D()[i] = {kNowhere, kNowhere, 0, 0, 0, 0};
        node->markDirty(QSGNode::DirtyGeometry);
        return;
    }
    g->allocate(int(vertices.size()), 0);
    std::copy(vertices.begin(), vertices.end(), g->vertexDataAsColoredPoint2D());
    node->markDirty(QSGNode::DirtyGeometry);
}

// The paint node's fixed children, in drawing order, then the clip of the series.
enum Child { Background, GridX, GridY, AxisLines, Legend, Clip, ChildCount };

} // namespace

ChartPlotItem::ChartPlotItem(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode for the item.
    setFlag(ItemHasContents);
    m_legendFont.setPointSize(9);
    m_labelsFont.setPointSize(9);
}

ChartPlotItem::~ChartPlotItem() = default;

void ChartPlotItem::setAxisX(ChartValueAxis *axis)
{
    setAxis(m_axisX, axis);
}

void ChartPlotItem::setAxisY(ChartValueAxis *axis)
{
    setAxis(m_axisY, axis);
}

void ChartPlotItem::setAxis(QPointer<ChartValueAxis> &member, ChartValueAxis *axis)
{
    if (member == axis)
        return;
    // The old axis must stop triggering layouts here once it is replaced. Setting null is allowed:
    // watchAxis then connects nothing and the layout runs without that axis.
    if (member)
        member->disconnect(this);
    member = axis;
    watchAxis(axis);
    relayoutSoon();
    emit axesChanged();
}

void ChartPlotItem::watchAxis(ChartValueAxis *axis)
{
    if (!axis)
        return;
    connect(axis, &ChartValueAxis::rangeChanged, this, &ChartPlotItem::relayoutSoon);
    connect(axis, &ChartValueAxis::lookChanged, this, &ChartPlotItem::relayoutSoon);
    // The QPointer is already null when destroyed is emitted, so the layout that follows finds no
    // axis and removes its labels, grid and line.
    connect(axis, &QObject::destroyed, this, &ChartPlotItem::relayoutSoon);
}

void ChartPlotItem::setBackgroundColor(const QColor &value)
{
    // The setters stop here when the value is the same, so a binding that evaluates again costs no
    // layout. Even a mere colour goes through relayoutSoon, because that sets the flag that
    // repaints the whole frame.
    if (!zem::assignChanged(m_backgroundColor, value))
        return;
    relayoutSoon();
    emit lookChanged();
}

void ChartPlotItem::setMargin(qreal value)
{
    if (!zem::assignChanged(m_margin, value))
        return;
    relayoutSoon();
    emit lookChanged();
}

void ChartPlotItem::setLegendVisible(bool value)
{
    if (!zem::assignChanged(m_legendVisible, value))
        return;
    relayoutSoon();
    emit lookChanged();
}

void ChartPlotItem::setLegendLabelColor(const QColor &value)
{
    if (!zem::assignChanged(m_legendLabelColor, value))
        return;
    relayoutSoon();
    emit lookChanged();
}

void ChartPlotItem::setLegendFont(const QFont &value)
{
    if (!zem::assignChanged(m_legendFont, value))
        return;
    relayoutSoon();
    emit lookChanged();
}

void ChartPlotItem::setLabelsFont(const QFont &value)
{
    if (!zem::assignChanged(m_labelsFont, value))
        return;
    relayoutSoon();
    emit lookChanged();
}

QRectF ChartPlotItem::plotArea()
{
    // Lays out at once when a change is still waiting for its polish, so a caller that has just
    // set a range or a font gets the rectangle that belongs to it. Before the component is
    // complete there is no layout and the area keeps its initial value.
    if (m_layoutDirty)
        relayout();
    return m_plotArea;
}

PlotMapping ChartPlotItem::mapping()
{
    if (m_layoutDirty)
        relayout();
    return laidOutMapping();
}

PlotMapping ChartPlotItem::laidOutMapping() const
{
    // Reads the last layout and never starts one. relayout() needs this while it places the
    // labels, and updatePaintNode because text items must not be created or changed on the render
    // thread. A missing axis leaves the mapping's default range.
    PlotMapping m;
    m.plot = m_plotArea;
    if (m_axisX) {
        m.xMin = m_axisX->min();
        m.xMax = m_axisX->max();
    }
    if (m_axisY) {
        m.yMin = m_axisY->min();
        m.yMax = m_axisY->max();
    }
    return m;
}

QStringList ChartPlotItem::legendTexts() const
{
    // Which series appear is settled by the last layout, as none is forced here, but their names
    // are read as they are now.
    QStringList texts;
    for (const LegendEntry &e : m_legend)
        if (e.series)
            texts << e.series->name();
    return texts;
}

void ChartPlotItem::componentComplete()
{
    QQuickItem::componentComplete();
    // Layouts asked for while QML was still setting properties returned early and cleared their
    // flag, so a fresh one is requested once the series are known.
    m_complete = true;
    collectSeries();
    relayoutSoon();
}

void ChartPlotItem::collectSeries()
{
    // Series are plain QObjects, not items, so they are looked for among children() and not
    // childItems(). Their order there decides the drawing order and the palette colours. One
    // already known is skipped, as watching it twice would double its connections.
    for (QObject *child : children()) {
        auto *series = qobject_cast<QXYSeries *>(child);
        if (!series || std::find_if(m_series.begin(), m_series.end(), [series](const SeriesSlot &s) { return s.series == series; }) != m_series.end())
            continue;
        m_series.push_back({series, true});
        watchSeries(series);
    }
}

void ChartPlotItem::watchSeries(QXYSeries *series)
{
    // Points: that series drawn again at the next frame. Names, colours and visibility: the legend
    // and everything else too.
    const auto redraw = [this, series] { redrawSeries(series); };
    connect(series, &QXYSeries::pointAdded, this, redraw);
    connect(series, &QXYSeries::pointRemoved, this, redraw);
    connect(series, &QXYSeries::pointsRemoved, this, redraw);
    connect(series, &QXYSeries::pointReplaced, this, redraw);
    connect(series, &QXYSeries::pointsReplaced, this, redraw);
    connect(series, &QXYSeries::penChanged, this, redraw);
    connect(series, &QXYSeries::markerSizeChanged, this, redraw);
    connect(series, &QXYSeries::colorChanged, this, &ChartPlotItem::relayoutSoon);
    connect(series, &QAbstractSeries::visibleChanged, this, &ChartPlotItem::relayoutSoon);
    connect(series, &QAbstractSeries::nameChanged, this, &ChartPlotItem::relayoutSoon);
    // The slot stays in m_series with a null pointer until updatePaintNode drops it; the layout
    // asked for here removes the legend entry.
    connect(series, &QObject::destroyed, this, &ChartPlotItem::relayoutSoon);
    if (auto *scatter = qobject_cast<QScatterSeries *>(series)) {
        connect(scatter, &QScatterSeries::borderColorChanged, this, redraw);
        // The scatter series has a colorChanged signal of its own beside the one of QXYSeries
        // connected above.
        connect(scatter, &QScatterSeries::colorChanged, this, redraw);
    }
}

void ChartPlotItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move changes nothing in the item's own coordinates, so only a new size needs a layout.
    if (newGeometry.size() != oldGeometry.size())
        relayoutSoon();
}

void ChartPlotItem::redrawSeries(QXYSeries *series)
{
    // Marks the slot and leaves the layout alone: points affect neither labels nor legend, and the
    // axis ranges do not follow them here.
    for (SeriesSlot &s : m_series)
        if (s.series == series)
            s.dirty = true;
    requestFrame();
}

void ChartPlotItem::relayoutSoon()
{
    // Two flags, because they are cleared at different times: relayout() clears the first,
    // possibly early through plotArea() or mapping(), and updatePaintNode the second. With a
    // single flag, an early layout would lose the repaint.
    m_layoutDirty = true;
    m_frameDirty = true;
    polish();
    requestFrame();
}

void ChartPlotItem::requestFrame()
{
    // The render thread reads this item and its axes in its sync, while this thread waits inside
    // Qt for it to end; TSan does not see that wait, so the changes made here are handed over by
    // name. Every change on this thread ends here, as each one needs a frame.
    zem::handoverRelease(this);
    update();
}

void ChartPlotItem::updatePolish()
{
    if (m_layoutDirty)
        relayout();
}

QQuickText *ChartPlotItem::makeText(const QFont &font)
{
    auto *text = new QQuickText(this);
    zem::text::holdLayout(text);
    text->setTextFormat(QQuickText::PlainText);
    // Drawn from the font's own glyphs, as a chart's painter draws them; also the cheaper shader
    // on a software renderer.
    text->setRenderType(QQuickText::NativeRendering);
    text->setFont(font);
    zem::text::releaseLayout(text);
    return text;
}

void ChartPlotItem::syncTexts(std::vector<QQuickText *> &texts, int count, const QFont &font, const QColor &color)
{
    // Existing items are reused and only the difference in number is created or deleted, which
    // keeps a scrolling axis from rebuilding its labels on every range change.
    while (int(texts.size()) > count) {
        delete texts.back();
        texts.pop_back();
    }
    while (int(texts.size()) < count)
        texts.push_back(makeText(font));
    for (QQuickText *t : texts) {
        if (t->font() != font)
            t->setFont(font);
        t->setColor(color);
    }
}

void ChartPlotItem::relayout()
{
    // Cleared before the work, so a change made by a handler of the signals emitted below marks
    // the layout dirty again and is not lost.
    m_layoutDirty = false;
    if (!m_complete)
        return;
    const QList<double> xTicks = m_axisX ? m_axisX->ticks() : QList<double>();
    const QList<double> yTicks = m_axisY ? m_axisY->ticks() : QList<double>();
    // Texts are filled and measured first, since the plot's left edge depends on the widest Y
    // label and its right edge on the last X label. Positions can follow only when the plot is
    // known.
    syncTexts(m_xLabels, int(xTicks.size()), m_labelsFont, m_axisX ? m_axisX->labelsColor() : QColor());
    syncTexts(m_yLabels, int(yTicks.size()), m_labelsFont, m_axisY ? m_axisY->labelsColor() : QColor());
    qreal yLabelWidth = 0;
    for (int i = 0; i < int(yTicks.size()); ++i) {
        m_yLabels[i]->setText(m_axisY->label(yTicks[i]));
        yLabelWidth = std::max(yLabelWidth, m_yLabels[i]->implicitWidth());
    }
    for (int i = 0; i < int(xTicks.size()); ++i)
        m_xLabels[i]->setText(m_axisX->label(xTicks[i]));
    const qreal lastXWidth = m_xLabels.empty() ? 0 : m_xLabels.back()->implicitWidth();
    const qreal labelHeight = QFontMetricsF(m_labelsFont).height();

    // The Y title, turned to read upwards, left of the labels.
    const QString title = m_axisY ? m_axisY->titleText() : QString();
    qreal titleRoom = 0;
    if (!title.isEmpty()) {
        if (!m_yTitle)
            m_yTitle = makeText(m_labelsFont);
        m_yTitle->setFont(m_labelsFont);
        m_yTitle->setColor(m_axisY->labelsColor());
        m_yTitle->setText(title);
        m_yTitle->setRotation(-90);
        // The turned title takes up its text height in width, plus a gap of 4.
        titleRoom = m_yTitle->implicitHeight() + 4;
    } else if (m_yTitle) {
        delete m_yTitle;
        m_yTitle = nullptr;
    }

    // The legend comes before the plot rectangle because its height moves the top edge. With a
    // margin of 0 and a legend 14 high the plot starts at 22 + 14 + 20 = 56, without a legend at
    // 20. The last X label is centred on its tick, so only half its width needs room on the right.
    const qreal legendHeight = layoutLegend();
    const qreal left = m_margin + titleRoom + yLabelWidth + kYLabelRoom;
    const qreal top = m_margin + (legendHeight > 0 ? kLegendTop + legendHeight : 0) + kTopRoom;
    const qreal right = m_margin + lastXWidth / 2 + kRightRoom;
    const qreal bottom = m_margin + kTickLength + labelHeight + kBottomRoom;
    // An item smaller than its margins gets an empty plot and not one of negative size; scrollBy
    // relies on this when it tests for a width or height above 0.
    const QRectF plot(left, top, std::max<qreal>(0, width() - left - right), std::max<qreal>(0, height() - top - bottom));
    if (plot != m_plotArea) {
        m_plotArea = plot;
        emit plotAreaChanged();
    }

    // Must come after m_plotArea is assigned, as the mapping is built from it.
    const PlotMapping map = laidOutMapping();
    for (int i = 0; i < int(xTicks.size()); ++i) {
        QQuickText *t = m_xLabels[i];
        // Whole pixels keep the natively rendered glyphs sharp.
        t->setPosition(QPointF(std::round(map.toPixel({xTicks[i], 0}).x() - t->implicitWidth() / 2),
                               plot.bottom() + kTickLength));
    }
    for (int i = 0; i < int(yTicks.size()); ++i) {
        QQuickText *t = m_yLabels[i];
        // Right-aligned: every Y label ends half of kYLabelRoom, 9 pixels, left of the plot.
        t->setPosition(QPointF(plot.left() - kYLabelRoom / 2 - t->implicitWidth(),
                               std::round(map.toPixel({0, yTicks[i]}).y() - t->implicitHeight() / 2)));
    }
    if (m_yTitle) {
        // Turned about its centre: placed so that its turned box lies left of the labels.
        const qreal w = m_yTitle->implicitWidth(), h = m_yTitle->implicitHeight();
        // The position is that of the unturned box. With a margin of 0 and a title 60 wide and 14
        // high, x is 7 - 30 = -23, which puts the centre at 7 and the turned box at 0 to 14.
        m_yTitle->setPosition(QPointF(m_margin + h / 2 - w / 2, plot.center().y() - h / 2));
    }
    requestFrame();
}

qreal ChartPlotItem::layoutLegend()
{
    // Scatter series and hidden series get no entry. A hidden legend leaves this list empty, so
    // the loop below deletes every text and the returned height of 0 frees the room above the
    // plot.
    std::vector<QXYSeries *> shown;
    if (m_legendVisible)
        for (const SeriesSlot &s : m_series)
            if (s.series && !isScatter(s.series) && s.series->isVisible())
                shown.push_back(s.series);
    while (m_legend.size() > shown.size()) {
        delete m_legend.back().text;
        m_legend.pop_back();
    }
    while (m_legend.size() < shown.size())
        m_legend.push_back({nullptr, makeText(m_legendFont), {}});
    qreal total = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        LegendEntry &e = m_legend[i];
        e.series = shown[i];
        if (e.text->font() != m_legendFont)
            e.text->setFont(m_legendFont);
        e.text->setColor(m_legendLabelColor);
        e.text->setText(shown[i]->name());
        // Names 30 and 40 wide make 43 + 53 + 12 = 108 in total, so in an item 400 wide the row
        // starts at x = 146.
        total += kLegendMarker + kLegendGap + e.text->implicitWidth() + (i > 0 ? kLegendSpacing : 0);
    }
    qreal height = 0;
    for (const LegendEntry &e : m_legend)
        height = std::max(height, e.text->implicitHeight());
    qreal x = std::round((width() - total) / 2);
    // The tallest text sets the common centre line, on which markers and texts of different
    // heights are aligned.
    const qreal centre = m_margin + kLegendTop + height / 2;
    for (LegendEntry &e : m_legend) {
        e.marker = QRectF(x, std::round(centre - kLegendMarker / 2), kLegendMarker, kLegendMarker);
        x += kLegendMarker + kLegendGap;
        e.text->setPosition(QPointF(x, std::round(centre - e.text->implicitHeight() / 2)));
        x += e.text->implicitWidth() + kLegendSpacing;
    }
    emit legendChanged();
    return height;
}

void ChartPlotItem::scrollBy(qreal dx, qreal dy)
{
    // Pixels become a distance in values by the plot's scale: on a plot 400 wide showing 0 to 100,
    // a dx of 40 gives 10 to 110. A positive dy raises the Y range. The mapping is a copy, so the
    // handlers of the X change do not disturb the Y step.
    const PlotMapping m = mapping();
    if (dx != 0 && m_axisX && m.plot.width() > 0) {
        const double d = dx * (m.xMax - m.xMin) / m.plot.width();
        m_axisX->setRange(m.xMin + d, m.xMax + d);
    }
    if (dy != 0 && m_axisY && m.plot.height() > 0) {
        const double d = dy * (m.yMax - m.yMin) / m.plot.height();
        m_axisY->setRange(m.yMin + d, m.yMax + d);
    }
}

void ChartPlotItem::zoom(qreal factor)
{
    // Written as !(factor > 0) so that NaN is refused along with zero and negative factors. A
    // factor of 1 leaves before the reset range is stored.
    if (!(factor > 0) || factor == 1 || !std::isfinite(factor) || !m_axisX || !m_axisY)
        return;
    // Only the first zoom after a reset stores the ranges, so several zooms in a row are undone
    // together.
    if (!m_zoomed) {
        m_zoomResetX[0] = m_axisX->min();
        m_zoomResetX[1] = m_axisX->max();
        m_zoomResetY[0] = m_axisY->min();
        m_zoomResetY[1] = m_axisY->max();
        m_zoomed = true;
    }
    // The centre stays and the half width is divided: 0 to 100 becomes 25 to 75 at a factor of 2
    // and -50 to 150 at 0.5.
    const double cx = (m_axisX->min() + m_axisX->max()) / 2, hx = (m_axisX->max() - m_axisX->min()) / 2 / factor;
    const double cy = (m_axisY->min() + m_axisY->max()) / 2, hy = (m_axisY->max() - m_axisY->min()) / 2 / factor;
    m_axisX->setRange(cx - hx, cx + hx);
    m_axisY->setRange(cy - hy, cy + hy);
}

void ChartPlotItem::zoomReset()
{
    // Scrolling alone stores no range, so without a zoom a reset leaves the scrolled view. After a
    // zoom it also undoes any scrolling done since.
    if (!m_zoomed)
        return;
    m_zoomed = false;
    if (m_axisX)
        m_axisX->setRange(m_zoomResetX[0], m_zoomResetX[1]);
    if (m_axisY)
        m_axisY->setRange(m_zoomResetY[0], m_zoomResetY[1]);
}

QPointF ChartPlotItem::mapToValue(const QPointF &position, QObject *)
{
    return mapping().toValue(position);
}

QPointF ChartPlotItem::mapToPosition(const QPointF &value, QObject *)
{
    return mapping().toPixel(value);
}

QSGNode *ChartPlotItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    zem::handoverAcquire(this); // what the GUI thread changed before this sync (requestFrame)
    QSGNode *root = old;
    // Destroyed series go first: the strip count below is taken from this list, and the loops here
    // and in paintMarks use each series without testing it for null.
    std::erase_if(m_series, [](const SeriesSlot &s) { return s.series.isNull(); });
    if (!root) {
        // The children must be appended in the order of the Child enum, because they are found
        // again by position on each call.
        root = new QSGNode;
        root->appendChildNode(zem::sg::flatColorNode(Qt::white)); // Background
        root->appendChildNode(lineNode(QSGGeometry::DrawLines));  // GridX
        root->appendChildNode(lineNode(QSGGeometry::DrawLines));  // GridY
        auto *axes = new QSGNode;                                 // AxisLines: X, then Y
        axes->appendChildNode(lineNode(QSGGeometry::DrawLines));
        axes->appendChildNode(lineNode(QSGGeometry::DrawLines));
        root->appendChildNode(axes);
        root->appendChildNode(zem::sg::vertexColorNode());        // Legend
        auto *clip = new QSGClipNode;
        clip->setIsRectangular(true);
        // Where the renderer cannot clip by the rectangle alone (a parent's transform), it clips by
        // this geometry.
        clip->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4));
        clip->setFlag(QSGNode::OwnsGeometry);
        clip->appendChildNode(zem::sg::vertexColorNode()); // the dots and markers, last
        root->appendChildNode(clip);                       // Clip
        // New nodes hold nothing yet. This also covers a scene graph that was discarded and is
        // being built again, when no property has changed.
        m_frameDirty = true;
    }
    QSGNode *child[ChildCount];
    QSGNode *n = root->firstChild();
    for (int i = 0; i < ChildCount; ++i, n = n->nextSibling())
        child[i] = n;
    auto *clip = static_cast<QSGClipNode *>(child[Clip]);
    const int strips = int(m_series.size());
    // One strip per series, plus the marks node. Strips are added and removed at the front so that
    // the marks stay last and are drawn over the lines. A changed count shifts the strips against
    // the series, so all of them are filled again.
    if (clip->childCount() != strips + 1) {
        while (clip->childCount() > strips + 1)
            delete clip->firstChild(); // a node leaves its parent as it goes
        while (clip->childCount() < strips + 1)
            clip->prependChildNode(lineNode(QSGGeometry::DrawLineStrip));
        m_frameDirty = true;
    }

    // Laid out in the polish before this frame.
    const PlotMapping map = laidOutMapping();
    const QRectF plot = map.plot;
    // A new layout or range redraws everything; otherwise only the series whose points changed.
    if (m_frameDirty)
        paintFrame(child[Background], child[GridX], child[GridY], child[AxisLines], child[Legend], map);

    // One pixel wider on each side, so that a line running along the plot's edge is not cut.
    if (clip->clipRect() != plot.adjusted(-1, -1, 1, 1)) {
        clip->setClipRect(plot.adjusted(-1, -1, 1, 1));
        QSGGeometry::updateRectGeometry(clip->geometry(), clip->clipRect());
        clip->markDirty(QSGNode::DirtyGeometry);
    }
    // The marks of all series share one node, so a change to one series that has any rebuilds them
    // all.
    bool marksDirty = m_frameDirty;
    QSGNode *strip = clip->firstChild();
    for (int i = 0; i < strips; ++i, strip = strip->nextSibling()) {
        SeriesSlot &slot = m_series[i];
        // No signal is connected for pointsVisible, so a switch is noticed by comparing with the
        // last frame. A series that has just lost its dots counts too, since its old ones must go.
        const bool marks = isScatter(slot.series) || slot.series->pointsVisible();
        if (!slot.dirty && !m_frameDirty && slot.hadMarks == marks)
            continue;
        if (marks || slot.hadMarks)
            marksDirty = true;
        slot.hadMarks = marks;
        slot.dirty = false;
        QXYSeries *s = slot.series;
        std::vector<QPointF> pixels;
        // A hidden or scatter series passes no points, which empties its strip; a single point
        // makes no line either.
        const QList<QPointF> points = s->isVisible() && !isScatter(s) ? s->points() : QList<QPointF>();
        if (points.size() >= 2) {
            pixels.reserve(points.size());
            for (const QPointF &p : points)
                pixels.push_back(map.toPixel(p));
        }
        fillLines(static_cast<QSGGeometryNode *>(strip), pixels, seriesColor(s, i), s->pen().widthF());
    }
    if (marksDirty)
        paintMarks(static_cast<QSGGeometryNode *>(clip->lastChild()), map);
    // Cleared last, as the strips and the marks above still depend on it.
    m_frameDirty = false;
    return root;
}

void ChartPlotItem::paintFrame(QSGNode *backgroundNode, QSGNode *gridX, QSGNode *gridY, QSGNode *axisLines,
                               QSGNode *legendNode, const PlotMapping &map)
{
    const QRectF plot = map.plot;
    zem::sg::FlatTriangles background;
    // A fully transparent background would only cost blending, so the node gets a triangle outside
    // the item in place of the rectangle.
    if (m_backgroundColor.alpha() > 0)
        background.rect(boundingRect().adjusted(kBackgroundInset, kBackgroundInset, -kBackgroundInset, -kBackgroundInset));
    else
        background.triangle({kNowhere, kNowhere}, {kNowhere, kNowhere}, {kNowhere, kNowhere});
    background.fill(static_cast<QSGGeometryNode *>(backgroundNode));
    zem::sg::setFlatColor(static_cast<QSGGeometryNode *>(backgroundNode), m_backgroundColor);

    const QList<double> xTicks = m_axisX ? m_axisX->ticks() : QList<double>();
    const QList<double> yTicks = m_axisY ? m_axisY->ticks() : QList<double>();
    std::vector<QPointF> lines;
    if (m_axisX && m_axisX->gridVisible())
        for (double t : xTicks) {
            const qreal x = crisp(map.toPixel({t, 0}).x());
            lines.insert(lines.end(), {QPointF(x, plot.top()), QPointF(x, plot.bottom())});
        }
    // When the axis is missing or its grid is off, `lines` is empty and the old grid is cleared;
    // the same holds for the Y grid and both axis lines.
    fillLines(static_cast<QSGGeometryNode *>(gridX), lines, m_axisX ? m_axisX->gridLineColor() : QColor());
    lines.clear();
    if (m_axisY && m_axisY->gridVisible())
        for (double t : yTicks) {
            const qreal y = crisp(map.toPixel({0, t}).y());
            lines.insert(lines.end(), {QPointF(plot.left(), y), QPointF(plot.right(), y)});
        }
    fillLines(static_cast<QSGGeometryNode *>(gridY), lines, m_axisY ? m_axisY->gridLineColor() : QColor());

    // The axis lines, each with its tick marks outside the plot.
    auto *xLine = static_cast<QSGGeometryNode *>(axisLines->firstChild());
    auto *yLine = static_cast<QSGGeometryNode *>(axisLines->lastChild());
    lines.clear();
    if (m_axisX && m_axisX->lineVisible()) {
        const qreal y = crisp(plot.bottom());
        // The extra pixel lets the line reach the last tick: with the plot ending at 500 that tick
        // is drawn at 500.5. The Y line is lengthened likewise to meet the X line.
        lines.insert(lines.end(), {QPointF(plot.left(), y), QPointF(plot.right() + 1, y)});
        for (double t : xTicks) {
            const qreal x = crisp(map.toPixel({t, 0}).x());
            lines.insert(lines.end(), {QPointF(x, y), QPointF(x, y + kTickLength)});
        }
    }
    fillLines(xLine, lines, m_axisX ? m_axisX->color() : QColor());
    lines.clear();
    if (m_axisY && m_axisY->lineVisible()) {
        const qreal x = crisp(plot.left());
        lines.insert(lines.end(), {QPointF(x, plot.top()), QPointF(x, plot.bottom() + 1)});
        for (double t : yTicks) {
            const qreal y = crisp(map.toPixel({0, t}).y());
            lines.insert(lines.end(), {QPointF(x - kTickLength, y), QPointF(x, y)});
        }
    }
    fillLines(yLine, lines, m_axisY ? m_axisY->color() : QColor());

    std::vector<QSGGeometry::ColoredPoint2D> legend;
    for (const LegendEntry &e : m_legend) {
        if (!e.series)
            continue;
        // Looked up again so that the marker gets the colour of its line. The place in the legend
        // would not do, as hidden and scatter series are left out there.
        const int index = int(std::find_if(m_series.begin(), m_series.end(), [&e](const SeriesSlot &s) { return s.series == e.series; })
                              - m_series.begin());
        const QColor c = seriesColor(e.series, index);
        // A darker square of 8 pixels under one of 6 leaves a border one pixel wide.
        square(legend, e.marker, c.darker(150));
        square(legend, e.marker.adjusted(1, 1, -1, -1), c);
    }
    fillColoured(static_cast<QSGGeometryNode *>(legendNode), legend);
}

// The dots of the line series that show their points and the marker series' circles, over all
// the lines.
void ChartPlotItem::paintMarks(QSGGeometryNode *node, const PlotMapping &map) const
{
    std::vector<QSGGeometry::ColoredPoint2D> marks;
    // Points whose centre lies more than a dot's diameter outside the plot cost no vertices;
    // circles that still reach over the edge are cut by the clip node.
    const QRectF shown = map.plot.adjusted(-kPointDot, -kPointDot, kPointDot, kPointDot);
    for (int i = 0; i < int(m_series.size()); ++i) {
        QXYSeries *s = m_series[i].series;
        if (!s->isVisible())
            continue;
        if (isScatter(s)) {
            const auto *scatter = static_cast<QScatterSeries *>(s);
            // The border is centred on the marker's edge.
            const qreal r = scatter->markerSize() / 2, border = scatter->pen().widthF() / 2;
            for (const QPointF &p : s->points()) {
                const QPointF c = map.toPixel(p);
                if (!shown.contains(c))
                    continue;
                // The border is a full disc with the smaller fill disc on top. A marker size of 10
                // and a pen 2 wide give radii of 6 and 4. A pen wider than the marker leaves a
                // fill of radius 0.
                circle(marks, c, r + border, scatter->borderColor());
                circle(marks, c, std::max<qreal>(0, r - border), scatter->color());
            }
        } else if (s->pointsVisible()) {
            const QColor c = seriesColor(s, i);
            for (const QPointF &p : s->points()) {
                const QPointF px = map.toPixel(p);
                if (shown.contains(px))
                    circle(marks, px, kPointDot / 2, c);
            }
        }
    }
    fillColoured(node, marks);
}

QString ChartPlotItem::numberText(double value, double step) const
{
    // The legend readings are formatted by this same function, so a value reads alike in both
    // places.
    return zem::chart::numberText(value, step);
}
