/*
 * Draws a ring and a text label over a 3D view at the projected position of a watched object. Data
 * runs one way: the object's properties give a scene position, the view maps that to a screen
 * position, and the item then moves and shows or hides itself. A change enters this chain at the
 * step it affects, so a camera move starts at the projection. The ring and text are made for the
 * first object that is not a link; values set earlier are kept in members and applied then. The
 * lost-frames line exists only while it has something to show.
 */
#include "NodeIndicatorItem.h"

#include <cmath>

#include "PropertyWatch.h"
#include "SharedComponents.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlContext>
#include <utility>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>

namespace {

constexpr qreal kRingBorder = 2;
constexpr int kTextPixelSize = 12;
// The label stands this far under the projected point.
constexpr qreal kBelowPoint = 10;

QQuickAnchors *anchorsOf(QQuickItem *item) { return QQuickItemPrivate::get(item)->anchors(); }

// Under `above`, centred on `centre`.
void hangUnder(QQuickItem *item, QQuickItem *above, QQuickItem *centre)
{
    // Anchors keep the placement as the items change size, so nothing here has to move them after
    // a text change.
    QQuickAnchors *anchors = anchorsOf(item);
    anchors->setTop(QQuickItemPrivate::get(above)->bottom());
    anchors->setHorizontalCenter(QQuickItemPrivate::get(centre)->horizontalCenter());
}

} // namespace

NodeIndicatorItem::NodeIndicatorItem(QQuickItem *parent) : QQuickItem(parent)
{
    // Hidden until placeItself() finds an object and a point in front of the view.
    setVisible(false);
}

void NodeIndicatorItem::componentComplete()
{
    QQuickItem::componentComplete();
    // A view set during creation wins; otherwise the parent item is taken as the view.
    if (!m_view3D)
        setView3D(parentItem());
}

void NodeIndicatorItem::setSize(qreal size)
{
    if (qFuzzyCompare(m_size, size))
        return;
    m_size = size;
    updateRing();
    emit sizeChanged();
}

void NodeIndicatorItem::setIsFocused(bool focused)
{
    if (m_isFocused == focused)
        return;
    m_isFocused = focused;
    updateRing();
    if (m_text)
        m_text->setEnabled(focused);
    emit isFocusedChanged();
}

void NodeIndicatorItem::setFocusedRingColor(const QColor &color)
{
    if (m_focusedRingColor == color)
        return;
    m_focusedRingColor = color;
    updateRing();
    emit ringColorsChanged();
}

void NodeIndicatorItem::setRingColor(const QColor &color)
{
    if (m_ringColor == color)
        return;
    m_ringColor = color;
    updateRing();
    emit ringColorsChanged();
}

void NodeIndicatorItem::setLabelColor(const QColor &color)
{
    if (m_labelColor == color)
        return;
    m_labelColor = color;
    if (m_text)
        m_text->setColor(color);
    emit labelColorChanged();
}

void NodeIndicatorItem::setLabelText(const QString &text)
{
    if (m_labelText == text)
        return;
    m_labelText = text;
    if (m_text)
        m_text->setText(text);
    emit labelTextChanged();
}

void NodeIndicatorItem::setIsShow(bool show)
{
    if (m_isShow == show)
        return;
    // Read before the write and compared afterwards, so the derived signal goes out only when the
    // result differs.
    const bool wasShown = showsLostFrames();
    m_isShow = show;
    if (m_text)
        m_text->setVisible(show);
    emit isShowChanged();
    updateLostFramesLine();
    if (wasShown != showsLostFrames())
        emit showsLostFramesChanged();
}

void NodeIndicatorItem::setJointAngle(qreal angle)
{
    if (m_jointAngle == angle)
        return;
    m_jointAngle = angle;
    emit jointAngleChanged();
}

void NodeIndicatorItem::setAngleUnit(int unit)
{
    if (m_angleUnit == unit)
        return;
    m_angleUnit = unit;
    emit angleUnitChanged();
}

void NodeIndicatorItem::setLostFrames(qreal frames)
{
    if (m_lostFrames == frames)
        return;
    const bool wasShown = showsLostFrames();
    m_lostFrames = frames;
    emit lostFramesChanged();
    updateLostFramesLine();
    if (wasShown != showsLostFrames())
        emit showsLostFramesChanged();
}

void NodeIndicatorItem::setMenuItem(QObject *menu)
{
    if (m_menuItem == menu)
        return;
    m_menuItem = menu;
    emit menuItemChanged();
}

void NodeIndicatorItem::watch(QObject *object, const char *property, const char *slot,
                              QList<QMetaObject::Connection> &into)
{
    // The slot is found by its normalized signature, so callers pass it with parentheses, as in
    // "updateScreenPosition()".
    const QMetaObject::Connection c =
        connectToNotify(object, property, this, metaObject()->method(metaObject()->indexOfSlot(slot)));
    if (c)
        into << c;
}

void NodeIndicatorItem::setModel3dObj(QObject *object)
{
    if (m_model3dObj == object)
        return;
    adopt(object);
}

// Takes over the object without comparing it to the current one. The destroyed handler relies on
// this: by then m_model3dObj already reads null, and setModel3dObj(nullptr) would return early and
// leave the label standing.
void NodeIndicatorItem::adopt(QObject *object)
{
    // Without this the previous object would go on triggering position updates.
    for (const auto &c : std::as_const(m_objectWatch))
        disconnect(c);
    m_objectWatch.clear();
    m_model3dObj = object;
    // The type is read once, at adoption. A link gets no parts made and placeItself() keeps the
    // item hidden.
    m_isLink = object && object->property("type").toString() == QLatin1String("Link");
    if (object) {
        watch(object, "oriPosition", "updateScenePosition()", m_objectWatch);
        watch(object, "offset", "updateScenePosition()", m_objectWatch);
        // A destroyed object leaves the label as with no object (the pointer is null by then).
        m_objectWatch << connect(object, &QObject::destroyed, this, [this] { adopt(nullptr); });
        if (!m_isLink)
            makeParts();
    }
    emit model3dObjChanged();
    updateScenePosition();
    // Needed even after updateScenePosition(), which stops early when the position is the same,
    // for example for a new object at the old one's place. Visibility also depends on the object
    // and its type.
    placeItself();
}

void NodeIndicatorItem::setView3D(QQuickItem *view)
{
    if (m_view3D == view)
        return;
    for (const auto &c : std::as_const(m_viewWatch))
        disconnect(c);
    m_viewWatch.clear();
    m_view3D = view;
    if (view) {
        // A resize or a camera move or turn projects the point again. The workspace's view
        // mirrors its active camera in `camera_info_node`.
        m_viewWatch << connect(view, &QQuickItem::widthChanged, this, &NodeIndicatorItem::updateScreenPosition);
        m_viewWatch << connect(view, &QQuickItem::heightChanged, this, &NodeIndicatorItem::updateScreenPosition);
        // With no camera object here, only resizes of the view are followed.
        if (QObject *camera = view->property("camera_info_node").value<QObject *>()) {
            watch(camera, "position", "updateScreenPosition()", m_viewWatch);
            watch(camera, "eulerRotation", "updateScreenPosition()", m_viewWatch);
        }
    }
    emit view3DChanged();
    updateScreenPosition();
}

void NodeIndicatorItem::updateScenePosition()
{
    QVector3D position;
    // The offset is taken off the height: oriPosition (10, 50, 0) with offset 20 gives (10, 30,
    // 0). With no object, or one without oriPosition, the position is the origin.
    if (m_model3dObj) {
        const QVariant base = m_model3dObj->property("oriPosition");
        if (base.isValid())
            position = base.value<QVector3D>()
                - QVector3D(0, float(m_model3dObj->property("offset").toDouble()), 0);
    }
    if (position == m_scenePosition)
        return;
    m_scenePosition = position;
    emit scenePositionChanged();
    updateScreenPosition();
}

void NodeIndicatorItem::updateScreenPosition()
{
    QVector3D screen;
    // Called by name, so the view needs no compile-time type here. With no view, or if the call
    // fails, screen stays (0, 0, 0), and its z of 0 hides the item.
    if (m_view3D)
        QMetaObject::invokeMethod(m_view3D, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, screen),
                                  Q_ARG(QVector3D, m_scenePosition));
    if (screen == m_screenPosition)
        return;
    m_screenPosition = screen;
    emit screenPositionChanged();
    placeItself();
}

void NodeIndicatorItem::placeItself()
{
    // A point projected to (300, 200) puts the item's origin at (300, 210).
    setPosition(QPointF(m_screenPosition.x(), m_screenPosition.y() + kBelowPoint));
    setVisible(m_model3dObj && !m_isLink && m_screenPosition.z() > 0);
}

void NodeIndicatorItem::makeParts()
{
    // The parts are made once and reused for later objects; as children they go with this item.
    if (m_ring)
        return;
    m_ring = new QQuickRectangle(this);
    m_ring->setObjectName(QStringLiteral("rect"));
    m_ring->setColor(Qt::transparent);
    m_ring->border()->setWidth(kRingBorder);
    m_text = new QQuickText(this);
    m_text->setObjectName(QStringLiteral("label"));
    // Lines end in <br> and names are escaped: the light styled format shows them as rich text
    // would, without a text document per label.
    m_text->setTextFormat(QQuickText::StyledText);
    m_text->setHAlign(QQuickText::AlignHCenter);
    QFont font = m_text->font();
    font.setPixelSize(kTextPixelSize);
    m_text->setFont(font);
    hangUnder(m_text, m_ring, m_ring);
    // An offset set before the text existed is applied here.
    anchorsOf(m_text)->setTopMargin(m_spreadOffset);
    // The two updates bring in what the setters stored before. They come last because updateText()
    // uses m_text without a check.
    updateRing();
    updateText();
}

void NodeIndicatorItem::setSpreadOffset(qreal offset)
{
    // NaN never equals itself, so without the finite check it would pass as a change on each call.
    if (!std::isfinite(offset) || offset == m_spreadOffset)
        return;
    m_spreadOffset = offset;
    if (m_text)
        anchorsOf(m_text)->setTopMargin(offset);
    emit spreadOffsetChanged();
}

// The label's rectangle in the parent's coordinates, empty when no text shows. The spread offset
// is left out, so the result does not shift when setSpreadOffset() moves the text. With the item
// at (300, 210), size 20 and a text of 60 by 15, it is x 270, y 220, 60 by 15.
QRectF NodeIndicatorItem::labelRect() const
{
    if (!m_text || !isVisible() || !m_isShow || m_labelText.isEmpty())
        return {};
    qreal height = m_text->height();
    if (m_lostFramesLine)
        height += m_lostFramesLine->height();
    // The text hangs from the ring's bottom edge, half a ring below the point.
    return QRectF(x() + m_text->x(), y() + m_size / 2, m_text->width(), height);
}

void NodeIndicatorItem::updateRing()
{
    if (!m_ring)
        return;
    // Centred on the projected point.
    m_ring->setSize(QSizeF(m_size, m_size));
    // Size 20 gives a position of (-10, -10) and a radius of 10: a circle about the item's origin.
    m_ring->setPosition(QPointF(-m_size / 2, -m_size / 2));
    m_ring->setRadius(m_size / 2);
    m_ring->border()->setColor(m_isFocused ? m_focusedRingColor : m_ringColor);
}

void NodeIndicatorItem::updateText()
{
    m_text->setEnabled(m_isFocused);
    m_text->setVisible(m_isShow);
    m_text->setColor(m_labelColor);
    m_text->setText(m_labelText);
    updateLostFramesLine();
}

QString NodeIndicatorItem::lostFramesText(qreal frames)
{
    // The shortest form drops needless digits: 3 reads "3" and 2.5 reads "2.5".
    return QCoreApplication::translate("NodeIndicator", "丢帧") + QStringLiteral(": ")
        + QString::number(frames, 'g', QLocale::FloatingPointShortest);
}

void NodeIndicatorItem::updateLostFramesLine()
{
    // The line hangs from the text, so it waits until makeParts() has made that; updateText() then
    // calls here again.
    const bool shows = showsLostFrames() && m_text;
    if (shows && !m_lostFramesLine) {
        // The line takes its colour from the theme in its own file.
        m_lostFramesLine = qobject_cast<QQuickItem *>(
            makeShared(qmlContext(this), QUrl(QStringLiteral("qrc:/qml/UserDef/LostFramesLine.qml")), this, this, {}));
        // The pointer stays null on failure, so the next update tries again.
        if (!m_lostFramesLine)
            return;
        hangUnder(m_lostFramesLine, m_text, m_ring);
    } else if (!shows && m_lostFramesLine) {
        // The member is cleared before the item is discarded, so it does not point at a discarded
        // line and the next showing makes a new one.
        discardShown(std::exchange(m_lostFramesLine, nullptr));
    }
    // Also reached when the line already stood, so a new count replaces the old text.
    if (m_lostFramesLine)
        m_lostFramesLine->setProperty("text", lostFramesText(m_lostFrames));
}
