#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

class RobotHandOper;

// The debug dialog's answers: each of the five parameter groups of the chosen finger, taken only
// from an answer that names that finger, so a late answer for another finger is never shown as
// this one's nor enables its Send. One-byte values are unsigned (0..255). Group names: "work",
// "pos", "torque", "current", "uninstall"; values in the order of the card's rows. GUI thread only.
class HandDebugAnswers : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *hand READ hand WRITE setHand NOTIFY handChanged)
    Q_PROPERTY(int fingerID READ fingerID WRITE setFingerID NOTIFY fingerIDChanged)
    Q_PROPERTY(bool workRead READ workRead NOTIFY answersChanged)
    Q_PROPERTY(bool posRead READ posRead NOTIFY answersChanged)
    Q_PROPERTY(bool torqueRead READ torqueRead NOTIFY answersChanged)
    Q_PROPERTY(bool currentRead READ currentRead NOTIFY answersChanged)
    Q_PROPERTY(bool uninstallRead READ uninstallRead NOTIFY answersChanged)
public:
    explicit HandDebugAnswers(QObject *parent = nullptr);

    QObject *hand() const;
    void setHand(QObject *hand);
    int fingerID() const { return m_finger; }
    // A change of finger forgets every group until it is read for the new finger.
    void setFingerID(int finger);
    bool workRead() const { return isRead(QStringLiteral("work")); }
    bool posRead() const { return isRead(QStringLiteral("pos")); }
    bool torqueRead() const { return isRead(QStringLiteral("torque")); }
    bool currentRead() const { return isRead(QStringLiteral("current")); }
    bool uninstallRead() const { return isRead(QStringLiteral("uninstall")); }

    Q_INVOKABLE bool isRead(const QString &group) const { return m_values.contains(group); }
    // The last values of a group for the chosen finger, empty while it is unread.
    Q_INVOKABLE QVariantList values(const QString &group) const { return m_values.value(group); }

    // One answer as RobotHandOper::sigHandDebugAnswer carries it.
    void takeAnswer(int finger, int sub, const QVariantList &values);

signals:
    void handChanged();
    void fingerIDChanged();
    void answersChanged();
    // A group of the chosen finger has new values.
    void sigAnswer(const QString &group);
    // The groups were forgotten (a change of finger).
    void sigForgotten();

private:
    QPointer<RobotHandOper> m_hand;
    int m_finger = 1;
    QHash<QString, QVariantList> m_values;
};
