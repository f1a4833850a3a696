#pragma once

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVector3D>

class QQuickRectangle;
class QQuickText;

// The control mode's label of one placed object, less what its text says (NodeIndicator.qml
// composes that): it projects the object's base into `view3D`, stands at that point and hides for
// a link, for no object and for a point behind the camera. Its ring ("rect") and its text
// ("label") are made when it first has an object other than a link, so a link's label, never
// shown, holds neither; the lost-frames line is made while there is a count to show. Everything
// is set from C++, without a binding of its own: the workspace keeps one label per placed object.
// GUI thread only.
class NodeIndicatorItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(bool isFocused READ isFocused WRITE setIsFocused NOTIFY isFocusedChanged)
    Q_PROPERTY(QQuickItem *view3D READ view3D WRITE setView3D NOTIFY view3DChanged)
    // Untyped, as QML reads them: the 3D object's and the menu's own properties.
    Q_PROPERTY(QVariant model3dObj READ model3dObjValue WRITE setModel3dObjValue NOTIFY model3dObjChanged)
    // The object's joint menu (set by the control view once the menu exists).
    Q_PROPERTY(QVariant menuItem READ menuItemValue WRITE setMenuItemValue NOTIFY menuItemChanged)
    Q_PROPERTY(QVector3D scenePosition READ scenePosition NOTIFY scenePositionChanged)
    Q_PROPERTY(QVector3D screenPosition READ screenPosition NOTIFY screenPositionChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY labelColorChanged)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText NOTIFY labelTextChanged)
    Q_PROPERTY(bool isShow READ isShow WRITE setIsShow NOTIFY isShowChanged)
    Q_PROPERTY(qreal jointAngle READ jointAngle WRITE setJointAngle NOTIFY jointAngleChanged)
    Q_PROPERTY(int angleUnit READ angleUnit WRITE setAngleUnit NOTIFY angleUnitChanged)
    // Frames for the joint that never reached its bus.
    Q_PROPERTY(qreal lostFrames READ lostFrames WRITE setLostFrames NOTIFY lostFramesChanged)
    Q_PROPERTY(QColor focusedRingColor READ focusedRingColor WRITE setFocusedRingColor NOTIFY ringColorsChanged)
    Q_PROPERTY(QColor ringColor READ ringColor WRITE setRingColor NOTIFY ringColorsChanged)
    Q_PROPERTY(QQuickItem *lostFramesLine READ lostFramesLine NOTIFY showsLostFramesChanged)
    Q_PROPERTY(bool showsLostFrames READ showsLostFrames NOTIFY showsLostFramesChanged)
    // How far the text stands below its place under the ring, so that it clears its neighbours'
    // (set by the control view from `labelRect` of every label).
    Q_PROPERTY(qreal spreadOffset READ spreadOffset WRITE setSpreadOffset NOTIFY spreadOffsetChanged)
public:
    explicit NodeIndicatorItem(QQuickItem *parent = nullptr);

    qreal size() const { return m_size; }
    bool isFocused() const { return m_isFocused; }
    QQuickItem *view3D() const { return m_view3D; }
    QObject *model3dObj() const { return m_model3dObj; }
    QObject *menuItem() const { return m_menuItem; }
    QVariant model3dObjValue() const { return QVariant::fromValue(model3dObj()); }
    QVariant menuItemValue() const { return QVariant::fromValue(menuItem()); }
    void setModel3dObjValue(const QVariant &object) { setModel3dObj(object.value<QObject *>()); }
    void setMenuItemValue(const QVariant &menu) { setMenuItem(menu.value<QObject *>()); }
    QVector3D scenePosition() const { return m_scenePosition; }
    QVector3D screenPosition() const { return m_screenPosition; }
    QColor labelColor() const { return m_labelColor; }
    QString labelText() const { return m_labelText; }
    bool isShow() const { return m_isShow; }
    qreal jointAngle() const { return m_jointAngle; }
    int angleUnit() const { return m_angleUnit; }
    qreal lostFrames() const { return m_lostFrames; }
    QColor focusedRingColor() const { return m_focusedRingColor; }
    QColor ringColor() const { return m_ringColor; }
    QQuickItem *lostFramesLine() const { return m_lostFramesLine; }
    bool showsLostFrames() const { return m_isShow && m_lostFrames > 0; }
    qreal spreadOffset() const { return m_spreadOffset; }
    void setSpreadOffset(qreal offset);
    // The text's box in the parent item, where it stands without `spreadOffset` (with the
    // lost-frames line under it); empty while the text is not shown.
    Q_INVOKABLE QRectF labelRect() const;

    void setSize(qreal size);
    void setIsFocused(bool focused);
    void setView3D(QQuickItem *view);
    void setModel3dObj(QObject *object);
    void setMenuItem(QObject *menu);
    void setLabelColor(const QColor &color);
    void setLabelText(const QString &text);
    void setIsShow(bool show);
    void setJointAngle(qreal angle);
    void setAngleUnit(int unit);
    void setLostFrames(qreal frames);
    void setFocusedRingColor(const QColor &color);
    void setRingColor(const QColor &color);

    // The line's text for a count: the label's own translation context.
    static QString lostFramesText(qreal frames);

signals:
    void sizeChanged();
    void isFocusedChanged();
    void view3DChanged();
    void model3dObjChanged();
    void menuItemChanged();
    void scenePositionChanged();
    void screenPositionChanged();
    void labelColorChanged();
    void labelTextChanged();
    void isShowChanged();
    void jointAngleChanged();
    void angleUnitChanged();
    void lostFramesChanged();
    void ringColorsChanged();
    void showsLostFramesChanged();
    void spreadOffsetChanged();

protected:
    void componentComplete() override;

private slots:
    void updateScenePosition();
    void updateScreenPosition();

private:
    void watch(QObject *object, const char *property, const char *slot, QList<QMetaObject::Connection> &into);
    void placeItself();
    void makeParts();
    void updateRing();
    void updateText();
    void updateLostFramesLine();
    void adopt(QObject *object);

    qreal m_size = 30;
    bool m_isFocused = true;
    bool m_isShow = true;
    bool m_isLink = false;
    QPointer<QQuickItem> m_view3D;
    QPointer<QObject> m_model3dObj;
    QPointer<QObject> m_menuItem;
    QVector3D m_scenePosition;
    QVector3D m_screenPosition;
    QColor m_labelColor = Qt::black;
    QString m_labelText;
    qreal m_jointAngle = 0;
    int m_angleUnit = 0;
    qreal m_lostFrames = 0;
    qreal m_spreadOffset = 0;
    QColor m_focusedRingColor = Qt::transparent;
    QColor m_ringColor = Qt::transparent;
    QList<QMetaObject::Connection> m_objectWatch;
    QList<QMetaObject::Connection> m_viewWatch;
    // Children of this item (deleted with it), made by makeParts() and updateLostFramesLine().
    QQuickRectangle *m_ring = nullptr;
    QQuickText *m_text = nullptr;
    QQuickItem *m_lostFramesLine = nullptr;
};
