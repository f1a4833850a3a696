#pragma once

#include <QDomElement>
#include <QDomNodeList>
#include <QJSEngine>
#include <QJSValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QQueue>
#include <QStringList>
#include <atomic>
#include <memory>

class QTimer;
class ScriptWatchdog;

// Interpreter of one action's node graph: one node per step. A step either releases MML text,
// which the host executes before it asks for the next step, or releases nothing and the machine
// schedules its next step itself. Built on the host's thread, then moved to a thread of its own;
// from then on every slot, timer and the script engine run there. The host reaches it only by
// queued connections, except interruptScript(), which is safe from any thread.
class CommandStateMachine : public QObject
{
    Q_OBJECT
public:
    struct Timing {
        unsigned stepIntervalMs = 200;    // after a step that released nothing
        unsigned reachedIntervalMs = 10;  // right after a wait saw a target reached
        int dataWaitMs = 1000;            // longest wait for a data answer
        int scriptTimeoutMs = 2000;       // a script running longer is interrupted
    };
    // Deepest nesting of referenced actions; deeper references count as missing.
    static constexpr int kMaxFrameDepth = 32;

    CommandStateMachine(QDomNodeList actions, QString actionName);
    CommandStateMachine(QDomNodeList actions, QString actionName, Timing timing);
    ~CommandStateMachine() override;

    bool hasNextStep();
    // Interrupts a running script so that a queued stop() is reached; any thread.
    void interruptScript();

public slots:
    void setVariant(QString varName, QJSValue value);
    void stepForward();
    void stop();

signals:
    void newCmdReleased(QString text);
    void requestData(QString objectName);
    void dataUpdated();
    void runFinished();
    void runningNodeChanged(QStringList nodeIdList);
    void runningLogUpdated(QString log);
    // A wait node gave up: its id and title, and the joints whose targets were still unreached
    // with those targets in degrees ("J1 30°").
    void waitTimedOut(QString nodeId, QString nodeName, QStringList unreached);
    void sigRepeatProgress(uint currentCount, uint totalCount);

private:
    struct Frame {
        QDomElement action;
        QString currentId;
        int remaining;
    };
    struct MotionTarget {
        QString objName;
        QString paraType;
        double angle = 0;
    };

    QString executeNode();
    void prepareNodes(const QDomNodeList &actions);
    void setAction(const QString &name);
    QDomElement findNodeById(const QString &id, const QDomElement &action) const;
    QDomElement firstNode(const QDomElement &action);
    bool evaluateScript(const QString &script);
    static QString nodeToMml(const QDomNode &node);
    void parseMotionParaCmd();
    void waitForData(int ms);
    void onNodeTimeout();
    void publishVariables();
    bool requestDataFor(const QString &objectName); // true when data arrived
    QDomElement findAction(const QString &name) const;
    QStringList currentIds() const;
    void pushFrame(const QDomElement &action);
    static int repeatCountOf(const QDomElement &action, int whenMissing, int whenInvalid);

    QDomNodeList m_actions;
    QJSEngine m_engine;
    QMap<QString, QJSValue> m_knownVariables; // name -> initial value, in name order
    QList<Frame> m_frames;                    // root first
    QQueue<MotionTarget> m_pendingTargets;
    QString m_targetObject;
    QString m_lastReleased;
    QString m_lastAnnouncedId;
    std::atomic<bool> m_stepping{false};
    std::atomic<bool> m_dataReady{false};
    QTimer *m_stepTimer = nullptr;    // child
    QTimer *m_timeoutTimer = nullptr; // child
    unsigned m_nextInterval;
    Timing m_timing;
    std::unique_ptr<ScriptWatchdog> m_watchdog;
};
