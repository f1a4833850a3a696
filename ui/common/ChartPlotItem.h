#pragma once

#include "ChartValueAxis.h"

#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <vector>

class QQuickText;
class QSGNode;
class QSGGeometryNode;
class QXYSeries;

// A time-series chart drawn as scene-graph geometry: the line series among its children (Qt
// Charts' point containers, declared as `LineSeries` and `ScatterSeries`) become line strips, a
// scatter series filled, bordered markers, over a background, the grid, the axis lines and
// labels of `axisX` and `axisY`, and a legend of the visible line series' names at the top.
// Every change of points, ranges or looks only asks for the next frame: the geometry is made once
// a frame from what the series hold then. Scroll, zoom and the mapping between positions and
// values act on the axes in plot-area pixels, as a chart view's do. GUI thread only (the paint
// node on the render thread, while the GUI thread waits).
// Axis values to item pixels over a plot area: X grows to the right, Y upwards; a range of no
// span puts its values in the middle of the area.
struct PlotMapping {
    QRectF plot;
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;

    QPointF toPixel(const QPointF &value) const
    {
        const double x = xMax > xMin ? plot.left() + (value.x() - xMin) * plot.width() / (xMax - xMin) : plot.center().x();
        const double y = yMax > yMin ? plot.bottom() - (value.y() - yMin) * plot.height() / (yMax - yMin) : plot.center().y();
        return {x, y};
    }
    QPointF toValue(const QPointF &pixel) const
    {
        const double x = plot.width() > 0 ? xMin + (pixel.x() - plot.left()) * (xMax - xMin) / plot.width() : xMin;
        const double y = plot.height() > 0 ? yMin + (plot.bottom() - pixel.y()) * (yMax - yMin) / plot.height() : yMin;
        return {x, y};
    }
};

class ChartPlotItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(ChartValueAxis *axisX READ axisX WRITE setAxisX NOTIFY axesChanged)
    Q_PROPERTY(ChartValueAxis *axisY READ axisY WRITE setAxisY NOTIFY axesChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY lookChanged)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY lookChanged)
    Q_PROPERTY(bool legendVisible READ legendVisible WRITE setLegendVisible NOTIFY lookChanged)
    Q_PROPERTY(QColor legendLabelColor READ legendLabelColor WRITE setLegendLabelColor NOTIFY lookChanged)
    Q_PROPERTY(QFont legendFont READ legendFont WRITE setLegendFont NOTIFY lookChanged)
    Q_PROPERTY(QFont labelsFont READ labelsFont WRITE setLabelsFont NOTIFY lookChanged)
    Q_PROPERTY(QRectF plotArea READ plotArea NOTIFY plotAreaChanged)
    Q_PROPERTY(QStringList legendTexts READ legendTexts NOTIFY legendChanged)
public:
    explicit ChartPlotItem(QQuickItem *parent = nullptr);
    ~ChartPlotItem() override;

    ChartValueAxis *axisX() const { return m_axisX; }
    ChartValueAxis *axisY() const { return m_axisY; }
    void setAxisX(ChartValueAxis *axis);
    void setAxisY(ChartValueAxis *axis);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    qreal margin() const { return m_margin; }
    void setMargin(qreal margin);
    bool legendVisible() const { return m_legendVisible; }
    void setLegendVisible(bool visible);
    QColor legendLabelColor() const { return m_legendLabelColor; }
    void setLegendLabelColor(const QColor &color);
    QFont legendFont() const { return m_legendFont; }
    void setLegendFont(const QFont &font);
    QFont labelsFont() const { return m_labelsFont; }
    void setLabelsFont(const QFont &font);
    // Laid out now if anything it depends on changed since.
    QRectF plotArea();
    // The names in the legend, left to right.
    QStringList legendTexts() const;

    // The visible range moved by `pixels` of the plot area: scrollLeft shows smaller X,
    // scrollUp larger Y.
    Q_INVOKABLE void scrollLeft(qreal pixels) { scrollBy(-pixels, 0); }
    Q_INVOKABLE void scrollRight(qreal pixels) { scrollBy(pixels, 0); }
    Q_INVOKABLE void scrollUp(qreal pixels) { scrollBy(0, pixels); }
    Q_INVOKABLE void scrollDown(qreal pixels) { scrollBy(0, -pixels); }
    // Both spans divided by `factor` about the plot area's centre; the ranges before the first
    // zoom come back with zoomReset.
    Q_INVOKABLE void zoom(qreal factor);
    Q_INVOKABLE void zoomReset();
    Q_INVOKABLE bool isZoomed() const { return m_zoomed; }
    // Between item positions and axis values; `series` is accepted for a chart view's callers,
    // every series here is on the same two axes.
    Q_INVOKABLE QPointF mapToValue(const QPointF &position, QObject *series = nullptr);
    Q_INVOKABLE QPointF mapToPosition(const QPointF &value, QObject *series = nullptr);
    // A value as the chart writes it (its read-out, the legends): see zem::chart::numberText.
    Q_INVOKABLE QString numberText(double value, double step = 0) const;

    PlotMapping mapping();
    PlotMapping laidOutMapping() const;

    static constexpr qreal kTickLength = 5;

signals:
    void axesChanged();
    void lookChanged();
    void plotAreaChanged();
    void legendChanged();

protected:
    friend class ChartPlotItemTest;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    // update(), after what the next frame is to draw has been written.
    void requestFrame();

private:
    struct LegendEntry {
        QPointer<QXYSeries> series;
        QQuickText *text = nullptr; // child item
        QRectF marker;
    };
    void setAxis(QPointer<ChartValueAxis> &member, ChartValueAxis *axis);
    void watchAxis(ChartValueAxis *axis);
    void collectSeries();
    void watchSeries(QXYSeries *series);
    void relayout();
    void relayoutSoon();
    void redrawSeries(QXYSeries *series);
    void paintFrame(QSGNode *background, QSGNode *gridX, QSGNode *gridY, QSGNode *axisLines, QSGNode *legend,
                    const PlotMapping &map);
    void paintMarks(QSGGeometryNode *node, const PlotMapping &map) const;
    void scrollBy(qreal dx, qreal dy);
    QQuickText *makeText(const QFont &font);
    void syncTexts(std::vector<QQuickText *> &texts, int count, const QFont &font, const QColor &color);
    // Gives the height of the legend row, 0 when it shows nothing.
    qreal layoutLegend();

    QPointer<ChartValueAxis> m_axisX;
    QPointer<ChartValueAxis> m_axisY;
    QColor m_backgroundColor = Qt::white;
    qreal m_margin = 20;
    bool m_legendVisible = true;
    QColor m_legendLabelColor = Qt::black;
    QFont m_legendFont;
    QFont m_labelsFont;
    QRectF m_plotArea;
    struct SeriesSlot {
        QPointer<QXYSeries> series;
        bool dirty = true;     // its points changed since the last frame
        bool hadMarks = false; // it drew dots or markers in the last frame
    };
    std::vector<SeriesSlot> m_series;
    std::vector<QQuickText *> m_xLabels; // child items
    std::vector<QQuickText *> m_yLabels;
    QQuickText *m_yTitle = nullptr;
    std::vector<LegendEntry> m_legend;
    bool m_layoutDirty = true;
    bool m_frameDirty = true; // everything drawn again at the next frame
    bool m_zoomed = false;
    double m_zoomResetX[2] = {0, 0};
    double m_zoomResetY[2] = {0, 0};
    bool m_complete = false;
};
