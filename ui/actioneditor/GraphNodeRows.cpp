/*
 * Arranges rows of a caption and a field beside it. Captions are text items made here from a list
 * of strings; the other children are the fields, and the two are paired by index. Changes of
 * captions, measures, children or size lead to layOut, which places all rows afresh once the item
 * is complete.
 */
#include "GraphNodeRows.h"

#include "TextPieces.h"

#include <algorithm>

namespace {

// Where a centring anchor puts the centre of an item of height `h`: on a whole pixel.
qreal centreOf(qreal h)
{
    // A height of 25 gives 13 and one of 24 gives 12.
    return int(h) % 2 ? (h + 1) / 2 : h / 2;
}

} // namespace

GraphNodeRows::GraphNodeRows(QQuickItem *parent) : QQuickItem(parent) {}

GraphNodeRows::~GraphNodeRows()
{
    // The children are unparented after this part of the item is gone.
    for (QQuickItem *child : childItems())
        disconnect(child, nullptr, this, nullptr);
}

void GraphNodeRows::setCaptions(const QStringList &captions)
{
    // Before completion the list is only stored; componentComplete makes the items.
    if (m_captions == captions)
        return;
    m_captions = captions;
    makeCaptions();
    emit captionsChanged();
}

void GraphNodeRows::setCaptionColor(const QColor &color)
{
    if (m_captionColor == color)
        return;
    m_captionColor = color;
    for (QQuickText *caption : std::as_const(m_captionItems))
        caption->setColor(color);
    emit captionColorChanged();
}

void GraphNodeRows::setPixelSize(int size)
{
    if (m_pixelSize == size)
        return;
    m_pixelSize = size;
    for (QQuickText *caption : std::as_const(m_captionItems))
        styleCaption(caption);
    layOut();
    emit pixelSizeChanged();
}

// Shared by the five measures, which have one change signal between them; the rows are already
// placed when it is sent.
bool GraphNodeRows::setLayoutValue(qreal &member, qreal value)
{
    if (member == value)
        return false;
    member = value;
    layOut();
    emit layoutChanged();
    return true;
}

void GraphNodeRows::setPadding(qreal padding)
{
    setLayoutValue(m_padding, padding);
}

void GraphNodeRows::setRowHeight(qreal height)
{
    setLayoutValue(m_rowHeight, height);
}

void GraphNodeRows::setRowSpacing(qreal spacing)
{
    setLayoutValue(m_rowSpacing, spacing);
}

void GraphNodeRows::setSpacing(qreal spacing)
{
    setLayoutValue(m_spacing, spacing);
}

void GraphNodeRows::setFieldHeight(qreal height)
{
    setLayoutValue(m_fieldHeight, height);
}

QQuickItem *GraphNodeRows::captionItem(int row) const
{
    return row >= 0 && row < m_captionItems.size() ? m_captionItems.at(row) : nullptr;
}

bool GraphNodeRows::isCaption(const QQuickItem *item) const
{
    return std::any_of(m_captionItems.cbegin(), m_captionItems.cend(),
                       [item](const QQuickText *caption) { return caption == item; });
}

// A field's row is its place among the children that are not captions, so a hidden field still
// takes a row.
QList<QQuickItem *> GraphNodeRows::fields() const
{
    QList<QQuickItem *> fields;
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        if (!isCaption(child))
            fields.append(child);
    }
    return fields;
}

void GraphNodeRows::componentComplete()
{
    QQuickItem::componentComplete();
    makeCaptions();
}

void GraphNodeRows::makeCaptions()
{
    if (!isComponentComplete())
        return;
    // Captions are reused by index and only surplus ones deleted. takeLast drops the pointer
    // first, so the layOut that the removal sets off does not meet a deleted caption.
    while (m_captionItems.size() > m_captions.size())
        delete m_captionItems.takeLast();
    while (m_captionItems.size() < m_captions.size()) {
        auto *caption = new QQuickText;
        zem::text::holdLayout(caption);
        // Listed before it gets its parent item: that step calls itemChange, which would otherwise
        // take the caption for a field.
        m_captionItems.append(caption);
        caption->setParent(this);
        caption->setParentItem(this);
        styleCaption(caption);
        caption->setColor(m_captionColor);
        caption->setText(m_captions.at(m_captionItems.size() - 1));
        zem::text::releaseLayout(caption);
        // Connected after the first text layout, so that the caption's first sizing does not run
        // layOut.
        connect(caption, &QQuickItem::implicitWidthChanged, this, &GraphNodeRows::layOut);
        connect(caption, &QQuickItem::heightChanged, this, &GraphNodeRows::layOut);
    }
    // Gives kept captions their new text: going from "A", "B" to "C" deletes the second item and
    // relabels the first.
    for (int i = 0; i < m_captions.size(); ++i)
        m_captionItems.at(i)->setText(m_captions.at(i));
    layOut();
}

void GraphNodeRows::styleCaption(QQuickText *caption) const
{
    caption->setTextFormat(QQuickText::PlainText);
    zem::text::setPixelSize(caption, m_pixelSize);
}

void GraphNodeRows::itemChange(ItemChange change, const ItemChangeData &value)
{
    // A field that keeps its own height is placed again when that changes.
    if (change == ItemChildAddedChange && !isCaption(value.item))
        connect(value.item, &QQuickItem::heightChanged, this, &GraphNodeRows::layOut);
    else if (change == ItemChildRemovedChange)
        disconnect(value.item, nullptr, this, nullptr);
    QQuickItem::itemChange(change, value);
    // A child added or removed can shift the fields after it to other rows.
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        layOut();
}

void GraphNodeRows::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        layOut();
}

void GraphNodeRows::layOut()
{
    // Setting a field's height below signals heightChanged, which is connected to this function;
    // the flag stops it from entering itself.
    if (!isComponentComplete() || m_layingOut)
        return;
    m_layingOut = true;
    const QList<QQuickItem *> rowFields = fields();
    const qreal rowCentre = centreOf(m_rowHeight);
    // The longer list counts, so a caption without a field, or a field without a caption, is still
    // placed.
    const int rows = int(std::max<qsizetype>(m_captionItems.size(), rowFields.size()));
    for (int i = 0; i < rows; ++i) {
        // With padding 10, rows 30 high and spacing 5, the third row (i = 2) starts at 10 + 2 * 35
        // = 80.
        const qreal rowY = m_padding + i * (m_rowHeight + m_rowSpacing);
        qreal fieldX = m_padding;
        if (i < m_captionItems.size()) {
            QQuickText *caption = m_captionItems.at(i);
            caption->setPosition(QPointF(m_padding, rowY + rowCentre - centreOf(caption->height())));
            // A field without a caption starts at the padding. After a caption 40 wide, with
            // padding 10 and spacing 6, it starts at 56.
            fieldX += caption->implicitWidth() + m_spacing;
        }
        if (i < rowFields.size()) {
            QQuickItem *field = rowFields.at(i);
            // A field height of 0 leaves the field its own. The height is set before the position,
            // which is worked out from it.
            if (m_fieldHeight > 0)
                field->setHeight(m_fieldHeight);
            field->setPosition(QPointF(fieldX, rowY + rowCentre - centreOf(field->height())));
            // The field reaches to the right padding: from 56 in an item 200 wide with padding 10
            // it gets 134, and never less than 0.
            field->setWidth(std::max(0.0, width() - m_padding - fieldX));
        }
    }
    m_layingOut = false;
}
