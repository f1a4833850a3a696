/*
 * Builds a node from child items and keeps them in step with its properties. A setter stores its
 * value and hands it on through three functions: styleFrame for the frame, showTitle for the title
 * text, layOut for places and sizes. Laying out the title and making the content wait until the
 * node completes and, where a drawn area is set, until the node's box first meets it. The menu,
 * the title's editor and the glow are made by `make` when asked for, and callers cope with a null
 * result.
 */
#include "GraphNodeItem.h"

#include "GraphNodeFrame.h"
#include "SceneGraphPieces.h"
#include "SharedComponents.h"
#include "TextPieces.h"

#include <QCursor>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <utility>
#include <QtQuick/private/qquicktext_p.h>

namespace {

constexpr qreal kRadius = 8;
// The title field in the bar: 26 high, right margin 5, 2 px after the icon; the text 4 px inside.
constexpr qreal kFieldHeight = 26;
constexpr qreal kFieldRightMargin = 5;
constexpr qreal kIconSpacing = 2;
constexpr qreal kTextMargin = 4;
constexpr int kTitlePixelSize = 12;

// Tells whether the value changed, so that setters restyle and signal only then; this also ends
// the loop when two QML bindings write each other.
template <typename T>
bool assign(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

GraphNodeItem::GraphNodeItem(QQuickItem *parent) : QQuickItem(parent), m_nodeAttributes(QVariantList())
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    // Made first, so it lies beneath the later children of equal z, the content among them.
    m_frame = new GraphNodeFrame(this);
    m_frame->setObjectName(QStringLiteral("nodeFrame"));
    m_frame->setBarHeight(kBarHeight);
    m_frame->setRadius(kRadius);
    m_frame->setIconSize(kBarHeight);
    // Whether there is an icon decides where the title field starts and how the text is aligned,
    // so both are redone.
    connect(m_frame, &GraphNodeFrame::iconChanged, this, [this] {
        layOut();
        showTitle();
    });
    m_titleBar = new QQuickItem(this);
    m_titleBar->setObjectName(QStringLiteral("nodeTitleBar"));
    m_titleBar->setHeight(kBarHeight);
    m_titleBar->setZ(1);
    m_titleBar->setCursor(Qt::OpenHandCursor);
    m_titleField = new QQuickItem(m_titleBar);
    m_titleField->setHeight(kFieldHeight);
    m_titleField->setY((kBarHeight - kFieldHeight) / 2);
    m_titleText = new QQuickText(m_titleField);
    // Laid out when the node completes (QML completes it).
    zem::text::holdLayout(m_titleText);
    m_titleText->setObjectName(QStringLiteral("nodeTitleText"));
    m_titleText->setTextFormat(QQuickText::PlainText);
    m_titleText->setElideMode(QQuickText::ElideRight);
    m_titleText->setVAlign(QQuickText::AlignVCenter);
    zem::text::setPixelSize(m_titleText, kTitlePixelSize);
    // The node's default colours replace the frame's own, which has a black bar until now.
    styleFrame();
}

void GraphNodeItem::setPartsFolder(const QUrl &folder)
{
    if (assign(m_partsFolder, folder))
        emit partsFolderChanged();
}

GraphNodeItem::~GraphNodeItem()
{
    // The children are unparented after this part of the item is gone.
    disconnect(m_frame, nullptr, this, nullptr);
}

void GraphNodeItem::setNodeType(int type)
{
    // The type matters to the frame because a start node's bar keeps rounded lower corners.
    if (assign(m_nodeType, type)) {
        styleFrame();
        emit nodeTypeChanged();
    }
}

void GraphNodeItem::setTitle(const QString &title)
{
    if (assign(m_title, title)) {
        showTitle();
        emit titleChanged();
    }
}

void GraphNodeItem::setTitleBarColor(const QColor &color)
{
    if (assign(m_titleBarColor, color)) {
        styleFrame();
        emit titleBarColorChanged();
    }
}

void GraphNodeItem::setTitleIcon(const QUrl &icon)
{
    // The title's place and alignment follow through the frame's iconChanged, not from here.
    if (assign(m_titleIcon, icon)) {
        styleFrame();
        emit titleIconChanged();
    }
}

void GraphNodeItem::setNodeId(const QString &id)
{
    if (assign(m_nodeId, id))
        emit nodeIdChanged();
}

void GraphNodeItem::setCmdText(const QString &text)
{
    if (assign(m_cmdText, text))
        emit cmdTextChanged();
}

void GraphNodeItem::setNodeAttributes(const QVariant &attributes)
{
    // There is no comparison here: each assignment signals, even one of an equal value.
    m_nodeAttributes = attributes;
    emit nodeAttributesChanged();
}

void GraphNodeItem::setIsRunning(bool state)
{
    if (!assign(m_isRunning, state))
        return;
    // If the glow cannot be made the node still counts as running, and the next start tries again.
    if (m_isRunning && !m_glow) {
        m_glow = qobject_cast<QQuickItem *>(make(QStringLiteral("NodeGlow.qml"), this));
        emit glowChanged();
    } else if (!m_isRunning && m_glow) {
        // The member is cleared before the glow is discarded, so glow() is already null while that
        // runs.
        discardShown(std::exchange(m_glow, nullptr));
        emit glowChanged();
    }
    emit isRunningChanged();
}

void GraphNodeItem::setIsNode(bool isNode)
{
    if (!assign(m_isNode, isNode))
        return;
    // With no accepted buttons, presses pass to the items below.
    setAcceptedMouseButtons(isNode ? Qt::LeftButton | Qt::RightButton : Qt::NoButton);
    if (isNode)
        m_titleBar->setCursor(Qt::OpenHandCursor);
    else
        m_titleBar->unsetCursor();
    if (m_contentItem)
        m_contentItem->setEnabled(isNode);
    // Ends a drag under way. m_isNode is already false, so setDragging leaves the cursor unset as
    // done above.
    if (!isNode)
        setDragging(false);
    emit isNodeChanged();
}

void GraphNodeItem::setContentComponent(QQmlComponent *component)
{
    if (m_contentComponent == component)
        return;
    m_contentComponent = component;
    // The bar's lower corners depend on whether there is a component, even while its content is
    // still pending.
    styleFrame();
    makeContent();
    emit contentComponentChanged();
}

void GraphNodeItem::setGraph(ActionGraphModel *graph)
{
    if (m_graph == graph)
        return;
    m_graph = graph;
    emit graphChanged();
}

void GraphNodeItem::setFrameColor(const QColor &color)
{
    if (assign(m_frameColor, color)) {
        styleFrame();
        emit frameColorChanged();
    }
}

void GraphNodeItem::setTitleTextColor(const QColor &color)
{
    if (assign(m_titleTextColor, color)) {
        showTitle();
        emit titleTextColorChanged();
    }
}

void GraphNodeItem::setDrawnArea(const QRectF &area)
{
    if (assign(m_drawnArea, area)) {
        showIfDrawn();
        emit drawnAreaChanged();
    }
}

// The default area is invalid (no width or height) and sets no limit, so such a node counts as
// drawn. The box is in the parent's coordinates, as the area is.
bool GraphNodeItem::isDrawn() const
{
    return !m_drawnArea.isValid() || zem::sg::meetsDrawnArea(QRectF(position(), size()), m_drawnArea);
}

// Runs when the area changes and when the node moves or is resized, so either can bring the node
// in. Leaving the area only hides the node: its laid out title and its content are kept.
void GraphNodeItem::showIfDrawn()
{
    if (!m_drawnArea.isValid())
        return;
    const bool drawn = isDrawn();
    setVisible(drawn);
    // Before completion there is nothing to catch up on: componentComplete decides what is
    // pending.
    if (drawn && isComponentComplete()) {
        // The flag makes sure that the one holdLayout of the constructor is matched by one
        // release, here or in componentComplete.
        if (m_titlePending) {
            m_titlePending = false;
            zem::text::releaseLayout(m_titleText);
        }
        if (m_contentPending)
            makeContent();
    }
}

QVariantMap GraphNodeItem::serialize() const
{
    return getAllProperties();
}

QVariantMap GraphNodeItem::getAllProperties() const
{
    if (m_graph)
        return m_graph->recordOf(const_cast<GraphNodeItem *>(this));
    // A node of no graph makes a model of its own at the first call and keeps it for later ones.
    // The casts are needed because recordOf takes a node that is not const.
    auto *self = const_cast<GraphNodeItem *>(this);
    if (!m_recordRules)
        self->m_recordRules = new ActionGraphModel(self);
    return m_recordRules->recordOf(self);
}

void GraphNodeItem::openMenu()
{
    if (!m_menu) {
        m_menu = make(QStringLiteral("NodeMenu.qml"), nullptr);
        if (!m_menu)
            return;
        emit menuChanged();
    }
    // A menu's popup takes script arguments.
    if (QQmlEngine *engine = qmlEngine(this)) {
        // callWithInstance makes the menu `this` inside popup, as a call from script would.
        QJSValue menu = engine->toScriptValue<QObject *>(m_menu);
        menu.property(QStringLiteral("popup")).callWithInstance(menu);
    }
}

QVariant GraphNodeItem::getPort(const QVariant &portId) const
{
    // Ids are compared as text, so the number 3 finds a port whose id is "3".
    const QString wanted = portId.toString();
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        const QVariant id = child->property("portId");
        // Children such as the frame have no `portId` and give an invalid variant, whose text is
        // empty; without the validity check an empty id would match them.
        if (id.isValid() && id.toString() == wanted)
            return QVariant::fromValue<QObject *>(child);
    }
    // A variant holding nullptr reaches script as null, where an empty variant would be undefined.
    return QVariant::fromValue(nullptr);
}

QVariantList GraphNodeItem::getPorts(int portType) const
{
    QVariantList ports;
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        // A child with a `portId` but no `portType` counts as type 0, since toInt of an invalid
        // variant is 0.
        if (child->property("portId").isValid() && child->property("portType").toInt() == portType)
            ports.append(QVariant::fromValue<QObject *>(child));
    }
    return ports;
}

void GraphNodeItem::startTitleEditing(bool selectAll)
{
    m_titleBefore = m_title;
    if (!m_titleEditor) {
        m_titleEditor = qobject_cast<QQuickItem *>(make(QStringLiteral("NodeTitleEditor.qml"), m_titleField));
        if (!m_titleEditor)
            return;
        // The editor exists now, so this hides the title text beneath it.
        showTitle();
        emit titleEditorChanged();
    }
    // The editor's file must offer its text field as `input`, with `text`, `cursorPosition` and a
    // selectAll method.
    auto *input = m_titleEditor->property("input").value<QQuickItem *>();
    if (!input)
        return;
    // The text goes in first: selectAll and the cursor position both work on the text present. For
    // "Wait" the cursor goes to 4, after the last letter.
    input->setProperty("text", m_title);
    input->forceActiveFocus();
    if (selectAll)
        QMetaObject::invokeMethod(input, "selectAll");
    else
        input->setProperty("cursorPosition", m_title.size());
}

void GraphNodeItem::endTitleEditing(bool keep)
{
    if (!m_titleEditor)
        return;
    // Nothing is read from the editor. With `keep` the title stays as it stands, so new text must
    // have been set on the node before this call.
    if (!keep)
        setTitle(m_titleBefore);
    // Taken first: hiding it may call back here.
    discardShown(std::exchange(m_titleEditor, nullptr));
    showTitle();
    emit titleEditorChanged();
}

// An object of a file in the parts folder, given this node as `node`.
QObject *GraphNodeItem::make(const QString &file, QQuickItem *parent)
{
    QQmlContext *context = qmlContext(this);
    if (!context)
        return nullptr;
    // QUrl::resolved replaces what follows the last slash, so the folder it is called on must end
    // in one. A null `parent` stands for the node itself.
    return makeShared(context, resolvedInDeclaringFile(this, m_partsFolder).resolved(QUrl(file)), this, parent ? parent : this,
                      {{QStringLiteral("node"), QVariant::fromValue<QObject *>(this)}});
}

// The kind's content below the bar, made at once as a Loader would.
void GraphNodeItem::makeContent()
{
    // Before completion the component may still change; componentComplete calls this again.
    if (!isComponentComplete())
        return;
    // Remembered so that losing the content is signalled too, while going from none to none is
    // not.
    const bool hadContent = m_contentItem;
    if (m_contentItem)
        discardShown(std::exchange(m_contentItem, nullptr));
    // A node outside its drawn area makes its content when it first enters it: most nodes of a
    // large graph are off the view when it is built or loaded.
    m_contentPending = m_contentComponent && !isDrawn();
    if (m_contentComponent && !m_contentPending) {
        QQmlContext *context = m_contentComponent->creationContext();
        // Creation is split so that the item has its parents before its bindings and completion
        // handlers run. The component's own context lets it see the ids of the file that declares
        // it.
        QObject *made = m_contentComponent->beginCreate(context ? context : qmlContext(this));
        auto *item = qobject_cast<QQuickItem *>(made);
        if (item) {
            item->setParent(this);
            item->setParentItem(this);
            m_contentComponent->completeCreate();
            // Set only after completion, so contentItem() is still null while the content's
            // completion handlers run.
            m_contentItem = item;
            m_contentItem->setEnabled(m_isNode);
            layOut();
        } else {
            // A creation that was begun must be completed even if the object is no item and is
            // deleted next.
            if (made)
                m_contentComponent->completeCreate();
            delete made;
        }
    }
    if (hadContent || m_contentItem)
        emit contentItemChanged();
}

void GraphNodeItem::componentComplete()
{
    // The base call comes first: it makes isComponentComplete() true, which makeContent needs.
    // Size, text and colour are then set before the title's layout is released, so it is laid out
    // once with its final values.
    QQuickItem::componentComplete();
    layOut();
    showTitle();
    // The title of a node outside its drawn area is laid out when the node first enters it.
    m_titlePending = !isDrawn();
    if (!m_titlePending)
        zem::text::releaseLayout(m_titleText);
    makeContent();
}

void GraphNodeItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Children are placed relative to the node, so a move alone needs no new layout, but it may
    // carry the node into or out of the drawn area.
    if (newGeometry.size() != oldGeometry.size())
        layOut();
    showIfDrawn();
}

void GraphNodeItem::layOut()
{
    m_frame->setSize(size());
    m_titleBar->setWidth(width());
    // With a 30 px icon and a node 200 wide, the field starts at 32 and is 163 wide, leaving 155
    // for the text. Without an icon it starts at 0 and is 195 wide, leaving 187.
    const qreal fieldX = m_frame->hasIcon() ? m_frame->iconSize() + kIconSpacing : 0;
    m_titleField->setX(fieldX);
    m_titleField->setWidth(width() - kFieldRightMargin - fieldX);
    m_titleText->setPosition(QPointF(kTextMargin, kTextMargin));
    m_titleText->setSize(QSizeF(std::max(0.0, m_titleField->width() - 2 * kTextMargin), kFieldHeight - 2 * kTextMargin));
    if (m_contentItem) {
        m_contentItem->setPosition(QPointF(0, kBarHeight));
        // The content fills what is below the bar: a node 100 high gives it 70, one lower than the
        // bar gives it 0.
        m_contentItem->setSize(QSizeF(width(), std::max(0.0, height() - kBarHeight)));
    }
}

void GraphNodeItem::showTitle()
{
    m_titleText->setText(m_title);
    m_titleText->setColor(m_titleTextColor);
    m_titleText->setHAlign(m_frame->hasIcon() ? QQuickText::AlignLeft : QQuickText::AlignHCenter);
    m_titleText->setVisible(!isEditingTitle());
}

void GraphNodeItem::styleFrame()
{
    m_frame->setColor(m_frameColor);
    m_frame->setBarColor(m_titleBarColor);
    m_frame->setIcon(m_titleIcon);
    // Square lower bar corners where the content meets the bar.
    m_frame->setSquareBarCorners(m_nodeType != kStartNode && m_contentComponent);
}

bool GraphNodeItem::onBar(QPointF point) const
{
    // The lower and right edges are excluded: y 29.9 is on the bar, y 30 is already content.
    return point.y() >= 0 && point.y() < kBarHeight && point.x() >= 0 && point.x() < width();
}

void GraphNodeItem::setDragging(bool dragging)
{
    m_dragging = dragging;
    if (m_isNode)
        m_titleBar->setCursor(dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void GraphNodeItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        if (m_nodeType != kStartNode)
            openMenu();
        // The event is not ignored, so the press stays taken, on a start node too, where no menu
        // opens.
        return;
    }
    if (event->button() == Qt::LeftButton && onBar(event->position())) {
        m_pressOffset = event->position();
        setDragging(true);
    }
}

// The press point stays under the cursor; positions are not limited.
void GraphNodeItem::mouseMoveEvent(QMouseEvent *event)
{
    // The left button is checked as well as the flag, and without a parent there are no
    // coordinates to place the node in.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton) || !parentItem())
        return;
    // The event's position is relative to the node, which itself moves, so it is mapped to the
    // parent first. A node at (100, 100) pressed at (10, 5), with the cursor now at (30, 15) in
    // it, gives (130, 115) less (10, 5): the node goes to (120, 110).
    setPosition(mapToItem(parentItem(), event->position()) - m_pressOffset);
}

void GraphNodeItem::mouseReleaseEvent(QMouseEvent *)
{
    setDragging(false);
}

// The start node keeps its own title: it cannot be renamed.
void GraphNodeItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && onBar(event->position()) && m_nodeType != kStartNode)
        startTitleEditing(true);
}

void GraphNodeItem::mouseUngrabEvent()
{
    // When another item takes the mouse grab no release arrives, and the drag would otherwise stay
    // on.
    setDragging(false);
}
