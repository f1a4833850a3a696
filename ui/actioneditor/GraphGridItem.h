#pragma once

#include <QColor>
#include <QQuickItem>

// The graph editor's grid: dashed lines (dash 2, gap 3, 1 px wide) a step of 20 × scale apart,
// following the canvas offset, and the origin's axes, red along x and green along y. Each line is
// a strip two pixels wide cut from a small texture of its dashes, smoothed across the pixel edge
// as a painted line is. A frame so costs the lines' pixels, not the view's area: a software
// renderer pays for every pixel of every layer that covers the view. GUI thread; the paint node
// is made on the render thread.
class GraphGridItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY offsetXChanged)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY offsetYChanged)
    Q_PROPERTY(qreal canvasScale READ canvasScale WRITE setCanvasScale NOTIFY canvasScaleChanged)
    Q_PROPERTY(bool showXYAxis READ showXYAxis WRITE setShowXYAxis NOTIFY showXYAxisChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
public:
    explicit GraphGridItem(QQuickItem *parent = nullptr);

    qreal offsetX() const { return m_offsetX; }
    void setOffsetX(qreal offset);
    qreal offsetY() const { return m_offsetY; }
    void setOffsetY(qreal offset);
    qreal canvasScale() const { return m_scale; }
    void setCanvasScale(qreal scale);
    bool showXYAxis() const { return m_showAxes; }
    void setShowXYAxis(bool show);
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color);

    // Redraws the grid (the lines follow every change by themselves).
    Q_INVOKABLE void requestPaint() { update(); }

    // Where a line centred at `centre` lies: the first of the two pixels it touches, and how much
    // of the line falls into the second, in sixteenths.
    struct Strip {
        int firstPixel = 0;
        int share = 0;
    };
    static constexpr int kShares = 16;
    static Strip stripAt(qreal centre);
    // The centres of the lines a step apart at `phase` (as the offset's remainder gives it) that
    // touch [0, extent].
    static QList<qreal> lineCentres(qreal phase, qreal step, qreal extent);

signals:
    void offsetXChanged();
    void offsetYChanged();
    void canvasScaleChanged();
    void showXYAxisChanged();
    void lineColorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void changed();

    qreal m_offsetX = 0;
    qreal m_offsetY = 0;
    qreal m_scale = 1;
    bool m_showAxes = true;
    QColor m_lineColor = QColor(0x33, 0x33, 0x33);
};
