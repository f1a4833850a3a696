/*
 * Shows a text on a plain label and swaps in an editor item while the user types. Text comes from
 * the host through setValue and setText and from the editor through typed; both ways store m_text
 * before showOnLabel puts it on the label. edit makes the editor and hides the label, and
 * endEditing discards the editor and reports the text. The label's layout is held from the
 * constructor until completeLabel.
 */
#include "GraphTextField.h"

#include "SceneGraphPieces.h"
#include "SharedComponents.h"
#include "TextPieces.h"
#include "ThreadHandover.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <utility>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>

GraphTextField::GraphTextField(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_label = new QQuickText(this);
    // Laid out when the field completes (QML completes it).
    zem::text::holdLayout(m_label);
    m_label->setTextFormat(QQuickText::PlainText);
    styleLabel();
}

QQuickItem *GraphTextField::label() const
{
    return m_label;
}

void GraphTextField::setPartsFolder(const QUrl &folder)
{
    if (m_partsFolder == folder)
        return;
    m_partsFolder = folder;
    emit partsFolderChanged();
}

// The text follows changes of the value: with value "a" and "ab" typed, setting "a" again leaves
// "ab", while setting "b" shows "b". No textEdited goes out, so a host's own write does not come
// back as an edit.
void GraphTextField::setValue(const QString &value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
    setText(value);
}

void GraphTextField::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    showOnLabel();
    // m_text is already new here, so an editor that answers with typed is turned back by the
    // equality test there.
    if (m_editor && m_editor->property("text").toString() != text)
        m_editor->setProperty("text", text);
    emit textChanged();
}

void GraphTextField::setPlaceholderText(const QString &text)
{
    if (m_placeholderText == text)
        return;
    m_placeholderText = text;
    showOnLabel();
    emit placeholderTextChanged();
}

void GraphTextField::setPlaceholderTextColor(const QColor &color)
{
    if (m_placeholderTextColor == color)
        return;
    m_placeholderTextColor = color;
    showOnLabel();
    emit placeholderTextColorChanged();
}

void GraphTextField::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    showOnLabel();
    emit colorChanged();
}

void GraphTextField::setPixelSize(int size)
{
    if (m_pixelSize == size)
        return;
    m_pixelSize = size;
    styleLabel();
    emit pixelSizeChanged();
}

void GraphTextField::setMultiLine(bool multiLine)
{
    if (m_multiLine == multiLine)
        return;
    m_multiLine = multiLine;
    styleLabel();
    emit multiLineChanged();
}

void GraphTextField::setEditOnPress(bool editOnPress)
{
    if (m_editOnPress == editOnPress)
        return;
    m_editOnPress = editOnPress;
    emit editOnPressChanged();
}

void GraphTextField::setPadding(qreal padding)
{
    if (m_padding == padding)
        return;
    m_padding = padding;
    layOutLabel();
    emit paddingChanged();
}

void GraphTextField::setBoxColor(const QColor &color)
{
    if (m_boxColor == color)
        return;
    m_boxColor = color;
    // update() needs ItemHasContents, so the flag comes first; the release has to follow the write
    // of m_boxColor that updatePaintNode reads.
    setFlag(ItemHasContents, color.alpha() > 0);
    zem::handoverRelease(this);
    update();
    emit boxColorChanged();
}

QSGNode *GraphTextField::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The render thread reads the state the GUI thread wrote before it waited for the sync.
    zem::handoverAcquire(this);
    if (m_boxColor.alpha() == 0) {
        delete old;
        return nullptr;
    }
    auto *node = old ? static_cast<QSGGeometryNode *>(old) : zem::sg::flatColorNode(m_boxColor);
    zem::sg::setFlatColor(node, m_boxColor);
    const qreal w = width();
    const qreal h = height();
    zem::sg::FlatTriangles outline;
    // Below 4 pixels the sides would get negative lengths, so no rectangle is added. At 100 by 24
    // the top side runs from x 2 to 98, and the upper corner pixels start at (1, 1) and (98, 1).
    if (w >= 4 && h >= 4) {
        // The four sides short of the corners, and one pixel inside each corner.
        for (const QRectF &r : {QRectF(2, 0, w - 4, 1), QRectF(2, h - 1, w - 4, 1), QRectF(0, 2, 1, h - 4),
                                QRectF(w - 1, 2, 1, h - 4), QRectF(1, 1, 1, 1), QRectF(w - 2, 1, 1, 1),
                                QRectF(1, h - 2, 1, 1), QRectF(w - 2, h - 2, 1, 1)})
            outline.rect(r);
    }
    outline.fill(node);
    return node;
}

void GraphTextField::startEditing()
{
    edit(false, 0, 0);
}

void GraphTextField::startEditing(qreal x, qreal y)
{
    edit(true, x, y);
}

// With an editor already there, this just moves the focus and the cursor. The kind of editor is
// chosen when it is made, so a later change of multiLine counts from the next editing.
void GraphTextField::edit(bool atPoint, qreal x, qreal y)
{
    if (!m_editor) {
        QQmlContext *context = qmlContext(this);
        if (!context)
            return;
        const QUrl source = resolvedInDeclaringFile(this, m_partsFolder).resolved(
            QUrl(m_multiLine ? QStringLiteral("NodeFieldTextEditor.qml") : QStringLiteral("NodeFieldEditor.qml")));
        m_editor = qobject_cast<QQuickItem *>(makeShared(
            context, source, this, this,
            {{QStringLiteral("field"), QVariant::fromValue<QObject *>(this)}, {QStringLiteral("text"), m_text}}));
        if (!m_editor)
            return;
        showOnLabel();
        emit editorChanged();
    }
    m_editor->forceActiveFocus();
    // The end of the text is the fallback: it stays when no point is given, or when positionAt is
    // missing or gives no number.
    int position = m_editor->property("text").toString().size();
    // The editors' positionAt is callable from script only (a TextInput's takes script arguments).
    QQmlEngine *engine = qmlEngine(this);
    if (atPoint && engine) {
        const QJSValue editor = engine->toScriptValue<QObject *>(m_editor);
        // The point is turned from field into editor coordinates: x 30 with the editor at x 4 asks
        // for 26.
        const QJSValue at = editor.property(QStringLiteral("positionAt"))
                                .callWithInstance(editor, {x - m_editor->x(), y - m_editor->y()});
        if (at.isNumber())
            position = at.toInt();
    }
    m_editor->setProperty("cursorPosition", position);
}

// A nested call finds m_editor null and returns, so one editing reports its end once. The text
// sent is m_text, which typed keeps current; the editor is not read here.
void GraphTextField::endEditing()
{
    if (!m_editor)
        return;
    // Taken first: hiding it may call back here.
    discardShown(std::exchange(m_editor, nullptr));
    showOnLabel();
    emit editorChanged();
    emit editingFinished(m_text);
}

// Nothing is written back to the editor, and m_value stays as the host set it.
void GraphTextField::typed(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    showOnLabel();
    emit textChanged();
    emit textEdited(text);
}

void GraphTextField::componentComplete()
{
    QQuickItem::componentComplete();
    styleLabel();
    layOutLabel();
    showOnLabel();
    // A parent that is still being made (a node's rows) gives the field its size as it completes:
    // the label is laid out once, after that, before the next frame.
    if (parentItem() && !QQuickItemPrivate::get(parentItem())->componentComplete) {
        m_labelPending = true;
        polish();
    } else {
        completeLabel();
    }
}

void GraphTextField::updatePolish()
{
    if (m_labelPending)
        completeLabel();
}

// Clearing the flag keeps a later polish from releasing the layout a second time.
void GraphTextField::completeLabel()
{
    m_labelPending = false;
    zem::text::releaseLayout(m_label);
}

void GraphTextField::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        layOutLabel();
        if (m_boxColor.alpha() > 0)
            update();
    }
}

void GraphTextField::mousePressEvent(QMouseEvent *event)
{
    // An ignored press goes on to the items beneath, so a host with editOnPress off can take it.
    if (!m_editOnPress || editing() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    edit(true, event->position().x(), event->position().y());
}

void GraphTextField::layOutLabel()
{
    if (!m_label)
        return;
    m_label->setPosition(QPointF(m_padding, m_padding));
    // A field of 120 by 24 with padding 4 gives 112 by 16; one narrower than twice its padding
    // gives width 0 instead of a negative one.
    m_label->setSize(QSizeF(std::max(0.0, width() - 2 * m_padding), std::max(0.0, height() - 2 * m_padding)));
}

// Reads editing(), so it must run after m_editor is set or cleared; otherwise label and editor
// would show together or both be gone.
void GraphTextField::showOnLabel()
{
    if (!m_label)
        return;
    const bool empty = m_text.isEmpty();
    m_label->setText(empty ? m_placeholderText : m_text);
    m_label->setColor(empty ? m_placeholderTextColor : m_color);
    m_label->setVisible(!editing());
}

void GraphTextField::styleLabel()
{
    if (!m_label)
        return;
    m_label->setVAlign(m_multiLine ? QQuickText::AlignTop : QQuickText::AlignVCenter);
    m_label->setWrapMode(m_multiLine ? QQuickText::Wrap : QQuickText::NoWrap);
    m_label->setElideMode(m_multiLine ? QQuickText::ElideNone : QQuickText::ElideRight);
    // Several lines are not elided, so the clip cuts off those beyond the field's height.
    m_label->setClip(m_multiLine);
    zem::text::setPixelSize(m_label, m_pixelSize);
}
