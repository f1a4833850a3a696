/*
 * Turns a pointer drag into knob positions and velocity texts. press() starts the drag, move()
 * limits the pointer to a circle, places the knob and returns a text, and end() returns the zero
 * text. The caller reports a delivered zero through zeroDelivered(); until then m_zeroOwed keeps a
 * moved knob where it was.
 */
#include "HumanJoystick.h"

#include "HumanHelp.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

double threeDecimals(double v)
{
    const double r = std::round(v * 1000.0) / 1000.0;
    return r == 0 ? 0.0 : r; // no "-0"
}

} // namespace

HumanJoystick::HumanJoystick(QObject *parent)
    : QObject(parent)
{
}

void HumanJoystick::setTurn(bool turn)
{
    if (turn == m_turn)
        return;
    m_turn = turn;
    emit geometryChanged();
}

void HumanJoystick::setSize(qreal size)
{
    if (qFuzzyCompare(size, m_size))
        return;
    m_size = size;
    emit geometryChanged();
    emit knobChanged();
}

void HumanJoystick::setKnobWidth(qreal width)
{
    if (qFuzzyCompare(width, m_knobWidth))
        return;
    m_knobWidth = width;
    emit geometryChanged();
    emit knobChanged();
}

void HumanJoystick::setKnobHeight(qreal height)
{
    if (qFuzzyCompare(height, m_knobHeight))
        return;
    m_knobHeight = height;
    // The rest position depends on size and width only, so a new height needs no knobChanged().
    emit geometryChanged();
}

QString HumanJoystick::controlText(double linearX, double linearY, double angularZ)
{
    return HumanHelp().sendControlMessage(threeDecimals(linearX), threeDecimals(linearY), threeDecimals(angularZ));
}

void HumanJoystick::press()
{
    if (m_active)
        return;
    m_active = true;
    emit heldChanged();
}

QString HumanJoystick::move(qreal px, qreal py, bool insideWindow)
{
    if (!m_active)
        return QString();
    if (!insideWindow)
        return end();
    const double r = m_size / 2;
    // Offsets from the centre line: along the stick's axis (forward, up positive) and across it.
    double across = m_turn ? px - r : r - px;
    // Zero lies one and a half knob heights from the top: with a knob 40 high, py = 60 gives 0 and
    // py = 20 gives 40 forward.
    double along = 1.5 * m_knobHeight - py;
    const double d = std::hypot(across, along);
    // A pointer outside the circle is drawn back to its edge in the same direction: with r = 100,
    // offsets of 120 and 160 (d = 200) become 60 and 80.
    if (d > r && d > 0) {
        across *= r / d;
        along *= r / d;
    }
    // Read before setKnob(), which sets m_moved and so makes held() true.
    const bool wasHeld = held();
    // For the left stick, across is positive to the left, so it is subtracted to get back to
    // screen x.
    setKnob(m_turn ? restX() + across : restX() - across, -along, true);
    if (!wasHeld)
        emit heldChanged();
    // A knob 50 to the right gives -1.0; the limit is reached at 100.
    if (m_turn)
        return controlText(0, 0, -std::clamp(across * 2 * 0.01, -kMaxTurn, kMaxTurn));
    double x = std::clamp(along * 2 * 0.01, -kMaxLinearX, kMaxLinearX);
    double y = std::clamp(across * 1.5 * 0.01, -kMaxLinearY, kMaxLinearY);
    // Both speeds must be small to be zeroed: offsets of 5 and 5 give 0.1 and 0.075 and stop, but
    // 20 along gives 0.4 and the 0.075 sideways is kept.
    if (std::abs(x) < kDeadZone && std::abs(y) < kDeadZone)
        x = y = 0;
    return controlText(x, y, 0);
}

QString HumanJoystick::end()
{
    if (!m_active)
        return QString();
    m_active = false;
    const bool moved = m_moved;
    m_zeroOwed = moved; // a stick that never left its rest sent nothing but this zero
    // m_zeroOwed is already set here, so a slot of knobChanged() still reads the held position,
    // not the rest.
    setKnob(moved ? m_knobX : restX(), moved ? m_knobY : 0, false);
    emit heldChanged();
    return controlText(0, 0, 0);
}

void HumanJoystick::zeroDelivered()
{
    if (!m_zeroOwed)
        return;
    m_zeroOwed = false;
    // A new drag may have moved the knob before the zero arrived; it then stays with the pointer
    // and only the flag's change is announced.
    if (!m_moved)
        setKnob(restX(), 0, false);
    else
        emit knobChanged();
}

void HumanJoystick::setKnob(qreal x, qreal y, bool moved)
{
    m_knobX = x;
    m_knobY = y;
    m_moved = moved;
    emit knobChanged();
}
