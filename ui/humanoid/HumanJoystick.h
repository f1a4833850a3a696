#pragma once

#include <QObject>
#include <QString>

// One on-screen joystick of the humanoid panel: the knob's place for a pointer and the velocity
// text it sends. A drag ends however it ends (release inside or outside the knob, the pointer
// leaving the window, focus lost, the window or page hidden, the grab taken away): end() then
// centres the knob and gives the zero text once. The left stick (`turn` false) sends forward and
// sideways speed with a dead zone, the right one (`turn` true) the turn, without one. Pointer
// positions are in the round area's coordinates (`size` wide and high); the knob's are in those
// of the row that holds it, its rest at ((size - knobWidth) / 2, 0). GUI thread only.
class HumanJoystick : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool turn READ turn WRITE setTurn NOTIFY geometryChanged)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY geometryChanged)
    Q_PROPERTY(qreal knobWidth READ knobWidth WRITE setKnobWidth NOTIFY geometryChanged)
    Q_PROPERTY(qreal knobHeight READ knobHeight WRITE setKnobHeight NOTIFY geometryChanged)
    Q_PROPERTY(qreal knobX READ knobX NOTIFY knobChanged)
    Q_PROPERTY(qreal knobY READ knobY NOTIFY knobChanged)
    // From the first move of a drag to its end.
    Q_PROPERTY(bool held READ held NOTIFY heldChanged)
    // From the press to the end of a drag.
    Q_PROPERTY(bool active READ active NOTIFY heldChanged)
    // A drag ended but its zero did not reach the robot (the link was down): the knob stays
    // where the robot's last velocity put it until zeroDelivered().
    Q_PROPERTY(bool zeroOwed READ zeroOwed NOTIFY knobChanged)
public:
    static constexpr double kMaxLinearX = 2.0;
    static constexpr double kMaxLinearY = 1.5;
    static constexpr double kMaxTurn = 2.0;
    static constexpr double kDeadZone = 0.15;

    explicit HumanJoystick(QObject *parent = nullptr);

    bool turn() const { return m_turn; }
    void setTurn(bool turn);
    qreal size() const { return m_size; }
    void setSize(qreal size);
    qreal knobWidth() const { return m_knobWidth; }
    void setKnobWidth(qreal width);
    qreal knobHeight() const { return m_knobHeight; }
    void setKnobHeight(qreal height);
    // The knob is drawn centred only while zero is what the robot was last sent.
    qreal knobX() const { return m_moved || m_zeroOwed ? m_knobX : restX(); }
    qreal knobY() const { return m_moved || m_zeroOwed ? m_knobY : 0; }
    bool zeroOwed() const { return m_zeroOwed; }
    bool held() const { return m_active && m_moved; }
    bool active() const { return m_active; }

    // A press starts a drag; it sends nothing.
    Q_INVOKABLE void press();
    // A pointer move during a drag: the text to send, or "" when no drag runs. A pointer outside
    // the window ends the drag (the text is then the zero text).
    Q_INVOKABLE QString move(qreal px, qreal py, bool insideWindow = true);
    // Ends a running drag and returns the zero text ("" when none runs); the knob stays until
    // the page says the zero was delivered.
    Q_INVOKABLE QString end();
    // The robot got zero (the end's text, or the zero sent first on every Open): a knob that
    // is not held goes back to its rest.
    Q_INVOKABLE void zeroDelivered();

    // The velocity text with linear x, y and angular z rounded to three decimals.
    static QString controlText(double linearX, double linearY, double angularZ);

signals:
    void geometryChanged();
    void knobChanged();
    void heldChanged();

private:
    qreal restX() const { return (m_size - m_knobWidth) / 2; }
    void setKnob(qreal x, qreal y, bool moved);

    bool m_turn = false;
    qreal m_size = 0;
    qreal m_knobWidth = 0;
    qreal m_knobHeight = 0;
    qreal m_knobX = 0;
    qreal m_knobY = 0;
    bool m_active = false;
    bool m_moved = false;
    bool m_zeroOwed = false;
};
