/*
 * Keeps the latest debug values of one finger, stored by group name and fed by the hand's answer
 * signal. takeAnswer() finds the group by its sub-type in kGroups, and a sub-type not listed there
 * is ignored. setFingerID() empties the store, while setHand() only moves the connection and keeps
 * what is stored.
 */
#include "HandDebugAnswers.h"

#include "RobotHandOper.h"

namespace {

// The debug sub-type of each group and the number of values its card shows.
struct Group {
    int sub;
    const char *name;
    int count;
};
constexpr Group kGroups[] = {{2, "pos", 3}, {3, "uninstall", 1}, {4, "torque", 3}, {5, "current", 2}, {6, "work", 5}};

} // namespace

HandDebugAnswers::HandDebugAnswers(QObject *parent)
    : QObject(parent)
{
}

QObject *HandDebugAnswers::hand() const { return m_hand; }

void HandDebugAnswers::setHand(QObject *hand)
{
    auto *oper = qobject_cast<RobotHandOper *>(hand);
    if (oper == m_hand)
        return;
    if (m_hand)
        disconnect(m_hand, nullptr, this, nullptr);
    m_hand = oper;
    if (m_hand)
        connect(m_hand, &RobotHandOper::sigHandDebugAnswer, this, &HandDebugAnswers::takeAnswer);
    emit handChanged();
}

void HandDebugAnswers::setFingerID(int finger)
{
    if (finger == m_finger)
        return;
    m_finger = finger;
    const bool hadValues = !m_values.isEmpty();
    // Cleared before the signals, so a slot that asks isRead() already finds the new finger
    // unread.
    m_values.clear();
    emit fingerIDChanged();
    emit sigForgotten();
    if (hadValues)
        emit answersChanged();
}

void HandDebugAnswers::takeAnswer(int finger, int sub, const QVariantList &values)
{
    if (finger != m_finger)
        return;
    for (const Group &g : kGroups) {
        if (g.sub != sub)
            continue;
        // A short answer is dropped whole and the earlier values stay: two values for sub-type 4,
        // which needs three, change nothing. Surplus values are cut off below.
        if (values.size() < g.count)
            return;
        const QVariantList rows = values.mid(0, g.count);
        const QString name = QString::fromLatin1(g.name);
        // The read flags change only with a group's first answer; later ones emit sigAnswer()
        // alone.
        const bool first = !m_values.contains(name);
        m_values.insert(name, rows);
        emit sigAnswer(name);
        if (first)
            emit answersChanged();
        return;
    }
}
