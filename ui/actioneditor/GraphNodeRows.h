#pragma once

#include <QColor>
#include <QList>
#include <QQuickItem>
#include <QStringList>

class QQuickText;

// A graph node kind's content: rows of a caption and a field, laid out here instead of by a
// column of rows and anchors, so a node's content costs one item for its layout and plain C++
// texts for its captions. Row i (from the top, `padding` inside, `rowHeight` high, `rowSpacing`
// apart) holds `captions[i]` at the left and the item's i-th child item after it, `spacing` away
// and as wide as the rest of the row; both are centred in the row on whole pixels as centring
// anchors place them. The field is `fieldHeight` high, or keeps its own height when that is 0.
// GUI thread only.
class GraphNodeRows : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QStringList captions READ captions WRITE setCaptions NOTIFY captionsChanged)
    Q_PROPERTY(QColor captionColor READ captionColor WRITE setCaptionColor NOTIFY captionColorChanged)
    Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY pixelSizeChanged)
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal rowHeight READ rowHeight WRITE setRowHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal rowSpacing READ rowSpacing WRITE setRowSpacing NOTIFY layoutChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    Q_PROPERTY(qreal fieldHeight READ fieldHeight WRITE setFieldHeight NOTIFY layoutChanged)
public:
    explicit GraphNodeRows(QQuickItem *parent = nullptr);
    ~GraphNodeRows() override;

    QStringList captions() const { return m_captions; }
    QColor captionColor() const { return m_captionColor; }
    int pixelSize() const { return m_pixelSize; }
    qreal padding() const { return m_padding; }
    qreal rowHeight() const { return m_rowHeight; }
    qreal rowSpacing() const { return m_rowSpacing; }
    qreal spacing() const { return m_spacing; }
    qreal fieldHeight() const { return m_fieldHeight; }
    void setCaptions(const QStringList &captions);
    void setCaptionColor(const QColor &color);
    void setPixelSize(int size);
    void setPadding(qreal padding);
    void setRowHeight(qreal height);
    void setRowSpacing(qreal spacing);
    void setSpacing(qreal spacing);
    void setFieldHeight(qreal height);

    // The caption texts, in row order (for tests and hosts that read them).
    Q_INVOKABLE QQuickItem *captionItem(int row) const;
    // The field items, in row order.
    QList<QQuickItem *> fields() const;

signals:
    void captionsChanged();
    void captionColorChanged();
    void pixelSizeChanged();
    void layoutChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    bool isCaption(const QQuickItem *item) const;
    void makeCaptions();
    void styleCaption(QQuickText *caption) const;
    void layOut();
    bool setLayoutValue(qreal &member, qreal value);

    QStringList m_captions;
    QColor m_captionColor = Qt::black;
    int m_pixelSize = 12;
    qreal m_padding = 0;
    qreal m_rowHeight = 20;
    qreal m_rowSpacing = 0;
    qreal m_spacing = 0;
    qreal m_fieldHeight = 0;
    QList<QQuickText *> m_captionItems; // children
    bool m_layingOut = false;
};
