/*
 * Walks an action's XML nodes with a stack of frames, each holding an action, its current node id
 * and the runs left. stepForward lets hasNextStep drop finished frames and executeNode handle a
 * node. An empty result restarts the step timer; text goes out through newCmdReleased, and the
 * host must then ask for the next step. Conditions and waits request data and spin a nested event
 * loop until setVariant reports it, so a stop or a time-out can run in the middle of a step.
 */
#include "CommandStateMachine.h"

#include "XmlHelper.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <QUuid>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

// Interrupts the machine's script engine when a script runs past its time limit, so that a
// runaway condition cannot keep the machine from reaching a stop.
class ScriptWatchdog
{
public:
    explicit ScriptWatchdog(QJSEngine *engine)
        : m_engine(engine)
        , m_thread([this] { run(); })
    {
    }
    // The flag is set under the lock, so the thread cannot miss it between its check and its wait.
    // After the join nothing touches the engine any more.
    ~ScriptWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void arm(int ms)
    {
        std::lock_guard lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        m_armed = true;
        m_fired = false;
        m_wake.notify_all();
    }
    // Tells whether the time limit struck. The thread is not woken: at the old deadline it finds
    // m_armed false and goes back to the untimed wait.
    bool disarm()
    {
        std::lock_guard lock(m_mutex);
        m_armed = false;
        return m_fired;
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_quit) {
            if (!m_armed) {
                m_wake.wait(lock);
                continue;
            }
            if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_armed) {
                m_armed = false;
                m_fired = true;
                // Raised while the lock is held, so once disarm() has returned the watchdog cannot
                // interrupt the next script by a late call.
                m_engine->setInterrupted(true);
            }
        }
    }

    QJSEngine *m_engine;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_fired = false;
    bool m_quit = false;
    std::thread m_thread; // last: starts after the fields above exist
};

namespace {
// Reserved ids: kQuit matches no node and so ends the frame's pass, kFirstCmd is resolved by
// position, and kVirtualWait marks the wait node that a running cmdlist adds to its action.
const QString kQuit = QStringLiteral("$quit$");
const QString kFirstCmd = QStringLiteral("$firstCmd$");
const QString kVirtualWait = QStringLiteral("$virtualWait$");

QString attrOr(const QDomElement &e, const QString &name, const QString &fallback)
{
    return e.hasAttribute(name) ? e.attribute(name) : fallback;
}
} // namespace

CommandStateMachine::CommandStateMachine(QDomNodeList actions, QString actionName)
    : CommandStateMachine(actions, actionName, Timing{})
{
}

CommandStateMachine::CommandStateMachine(QDomNodeList actions, QString actionName, Timing timing)
    : m_actions(actions)
    , m_nextInterval(timing.stepIntervalMs)
    , m_timing(timing)
{
    m_knownVariables = {
        {"repeatCnt", QJSValue(0)},   {"rand", QJSValue(0)},
        {"current", QJSValue()},      {"speed", QJSValue()},
        {"position", QJSValue(0)},    {"positionOut", QJSValue()},
        {"motorTemp", QJSValue()},
    };
    prepareNodes(m_actions);
    setAction(actionName);
    publishVariables();
    m_stepTimer = new QTimer(this);
    m_stepTimer->setSingleShot(true);
    connect(m_stepTimer, &QTimer::timeout, this, &CommandStateMachine::stepForward);
    m_timeoutTimer = new QTimer(this);
    m_timeoutTimer->setSingleShot(true);
    connect(m_timeoutTimer, &QTimer::timeout, this, &CommandStateMachine::onNodeTimeout);
    m_watchdog = std::make_unique<ScriptWatchdog>(&m_engine);
}

CommandStateMachine::~CommandStateMachine() = default;

void CommandStateMachine::interruptScript()
{
    m_engine.setInterrupted(true);
}

// Ids are filled in first, in a pass of their own, because a node links to the sibling after it.
// Children A, B and C without nextId become A to B to C; C stays without a link, which executeNode
// reads as kQuit. The attributes land in the shared document itself.
void CommandStateMachine::prepareNodes(const QDomNodeList &actions)
{
    for (int i = 0; i < actions.count(); ++i) {
        QDomElement action = actions.item(i).toElement();
        for (QDomElement e = action.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (!e.hasAttribute(QStringLiteral("id")))
                e.setAttribute(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        }
        for (QDomElement e = action.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e == action.lastChild() || e.hasAttribute(QStringLiteral("nextId")))
                continue;
            const QDomElement next = e.nextSiblingElement();
            if (!next.isNull() && !next.attribute(QStringLiteral("id")).isEmpty())
                e.setAttribute(QStringLiteral("nextId"), next.attribute(QStringLiteral("id")));
        }
    }
}

QDomElement CommandStateMachine::findAction(const QString &name) const
{
    for (int i = 0; i < m_actions.count(); ++i) {
        const QDomElement action = m_actions.item(i).toElement();
        if (action.attribute(QStringLiteral("name")) == name)
            return action;
    }
    return {};
}

int CommandStateMachine::repeatCountOf(const QDomElement &action, int whenMissing, int whenInvalid)
{
    const QDomElement repeat = action.firstChildElement(QStringLiteral("repeat"));
    if (repeat.isNull())
        return whenMissing;
    bool ok = false;
    const int value = repeat.text().toInt(&ok);
    return ok ? value : whenInvalid;
}

void CommandStateMachine::pushFrame(const QDomElement &action)
{
    const QDomElement first = firstNode(action);
    const QString id = first.isNull() ? kQuit : attrOr(first, QStringLiteral("id"), kQuit);
    // A repeat text that is no number gives 0, yet the action still runs once, since hasNextStep
    // looks at the count only after a pass has ended.
    m_frames.append({action, id, repeatCountOf(action, 1, 0)});
}

void CommandStateMachine::setAction(const QString &name)
{
    m_frames.clear();
    const QDomElement action = findAction(name);
    if (!action.isNull())
        pushFrame(action);
}

QDomElement CommandStateMachine::findNodeById(const QString &id, const QDomElement &action) const
{
    if (id == kQuit)
        return {};
    if (id == kFirstCmd) {
        for (QDomElement e = action.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString tag = e.tagName();
            if (tag != QLatin1String("connections") && tag != QLatin1String("start") && tag != QLatin1String("repeat"))
                return e;
        }
        return {};
    }
    for (QDomElement e = action.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("id")) == id)
            return e;
    }
    return {};
}

// A start element with a nextId decides alone: if that id is not found the result is null, with no
// fallback. Otherwise the first command element is the entry, so an action without start that
// holds only mml or wait nodes has none and ends at once.
QDomElement CommandStateMachine::firstNode(const QDomElement &action)
{
    const QDomElement start = action.firstChildElement(QStringLiteral("start"));
    if (!start.isNull() && start.hasAttribute(QStringLiteral("nextId")))
        return findNodeById(start.attribute(QStringLiteral("nextId")), action);
    QDomElement command = action.elementsByTagName(QStringLiteral("command")).item(0).toElement();
    if (command.isNull())
        return {};
    if (command.attribute(QStringLiteral("id")).isEmpty())
        command.setAttribute(QStringLiteral("id"), kFirstCmd);
    return command;
}

bool CommandStateMachine::evaluateScript(const QString &script)
{
    m_engine.setInterrupted(false);
    m_watchdog->arm(m_timing.scriptTimeoutMs);
    const QJSValue result = m_engine.evaluate(script, QString(), 1);
    if (m_watchdog->disarm()) {
        m_engine.setInterrupted(false);
        emit runningLogUpdated(QStringLiteral("Script interrupted after %1 ms").arg(m_timing.scriptTimeoutMs));
        return false;
    }
    m_engine.setInterrupted(false);
    if (script.contains(QStringLiteral("repeatCnt"))) {
        emit runningLogUpdated(
            QStringLiteral("repeatCnt: %1").arg(m_engine.globalObject().property("repeatCnt").toInt()));
    }
    // Only a real boolean counts: a script whose last value is 1, or one that ends in an Error
    // object, gives false.
    return result.isBool() && result.toBool();
}

void CommandStateMachine::publishVariables()
{
    for (auto it = m_knownVariables.constBegin(); it != m_knownVariables.constEnd(); ++it)
        setVariant(it.key(), it.value());
    // setVariant took defined starting values such as repeatCnt = 0 for arrived data. Without this
    // reset the first condition would run on them instead of asking for data.
    m_dataReady = false;
}

void CommandStateMachine::setVariant(QString varName, QJSValue value)
{
    if (m_knownVariables.contains(varName) && !value.isUndefined()) {
        // The signal may precede the store below because quit() only marks the waiting loop to
        // end; the value is in place before waitForData returns. Undefined values and unknown
        // names are stored too, but do not count as an answer.
        m_dataReady = true;
        emit dataUpdated();
    }
    m_engine.globalObject().setProperty(varName, value);
}

QStringList CommandStateMachine::currentIds() const
{
    QStringList ids;
    for (const Frame &f : m_frames)
        ids << f.currentId;
    return ids;
}

void CommandStateMachine::stop()
{
    m_stepping = false;
    // The empty stack is the sign of a stop: a step that was waiting for data checks for it
    // afterwards and returns. Such a step may linger until data arrives or dataWaitMs has passed.
    m_frames.clear();
    m_lastAnnouncedId.clear();
    m_stepTimer->stop();
    m_timeoutTimer->stop();
    emit runFinished();
    emit runningNodeChanged({});
}

// More than a query: it rewinds or removes finished frames until the top one stands on an existing
// node. False means that the stack is now empty.
bool CommandStateMachine::hasNextStep()
{
    while (!m_frames.isEmpty()) {
        Frame &top = m_frames.last();
        if (!findNodeById(top.currentId, top.action).isNull())
            return true;
        const QDomElement first = firstNode(top.action);
        // A frame with no entry node has nothing to repeat: it ends at once instead of counting
        // a large repeat count down without running anything.
        if (top.remaining - 1 >= 1 && !first.isNull()) {
            // With a count of 3 the frame starts at 3, is rewound at 2 and at 1, and is then
            // removed: three passes. The progress sent is the root action's, so its second pass
            // reports 3 - 2 + 1 = 2 of 3.
            --top.remaining;
            top.currentId = attrOr(first, QStringLiteral("id"), kQuit);
            const uint total = static_cast<uint>(qMax(1, repeatCountOf(m_frames.first().action, 1, 1)));
            emit sigRepeatProgress(total - static_cast<uint>(m_frames.first().remaining) + 1, total);
        } else {
            m_frames.removeLast();
        }
    }
    return false;
}

void CommandStateMachine::stepForward()
{
    // The nested loop in waitForData can deliver another step request while a step is still
    // running; that request is dropped.
    if (m_stepping.exchange(true))
        return;
    if (!hasNextStep()) {
        emit runFinished();
        emit runningNodeChanged({});
        m_stepping = false;
        return;
    }
    const QString text = executeNode();
    // Stored even when empty, because a wait takes its targets from the step just before it. A
    // condition between a motion command and its wait therefore leaves the wait without targets,
    // and it passes at once.
    m_lastReleased = text;
    if (text.isEmpty()) {
        if (!m_frames.isEmpty())
            m_stepTimer->start(static_cast<int>(m_nextInterval));
        // A shorter interval holds for one step only: 10 ms after a reached target, then 200 ms
        // again by default.
        m_nextInterval = m_timing.stepIntervalMs;
    } else {
        m_timeoutTimer->stop();
        m_stepTimer->stop();
        emit newCmdReleased(text);
    }
    m_stepping = false;
}

// Data that came in since the last check is used without a new request. Taking it clears the flag,
// so the next check needs a fresh answer.
bool CommandStateMachine::requestDataFor(const QString &objectName)
{
    if (!m_dataReady) {
        emit requestData(objectName);
        waitForData(m_timing.dataWaitMs);
    }
    if (m_dataReady) {
        m_dataReady = false;
        return true;
    }
    return false;
}

void CommandStateMachine::waitForData(int ms)
{
    QEventLoop loop;
    QTimer local;
    local.setSingleShot(true);
    const auto c1 = connect(&local, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto c2 = connect(this, &CommandStateMachine::dataUpdated, &loop, &QEventLoop::quit);
    // The node time-out ends the wait early too. onNodeTimeout has by then moved the frame on, so
    // the caller must look at the stack and the current id again.
    const auto c3 = connect(m_timeoutTimer, &QTimer::timeout, &loop, [&] {
        local.stop();
        loop.quit();
    });
    local.start(ms);
    loop.exec();
    disconnect(c1);
    disconnect(c2);
    disconnect(c3);
    local.stop();
}

void CommandStateMachine::onNodeTimeout()
{
    QStringList unreached;
    for (const MotionTarget &target : std::as_const(m_pendingTargets))
        unreached << QStringLiteral("%1 %2°").arg(target.objName, QString::number(target.angle, 'g', 8));
    m_pendingTargets.clear();
    if (m_frames.isEmpty())
        return;
    Frame &top = m_frames.last();
    const QString id = top.currentId;
    const QDomElement node = findNodeById(id, top.action);
    emit runningLogUpdated(QStringLiteral("Node \"%1\" time out!").arg(id));
    emit waitTimedOut(id, node.attribute(QStringLiteral("name")), unreached);
    // A time-out does not end the run: the frame goes on to nextId as if the wait had passed, but
    // without the node's delay.
    top.currentId = attrOr(node, QStringLiteral("nextId"), kQuit);
}

// Queues the motion targets of the last released text in their written order. SET MOTIONPARA:
// OBJECT="J1", Angle=30; is cut at the semicolon, the colon, the commas and the equals signs and
// gives objName J1 with angle 30. A missing or unreadable angle counts as 0.
void CommandStateMachine::parseMotionParaCmd()
{
    if (m_lastReleased.isEmpty())
        return;
    m_pendingTargets.clear();
    auto unquote = [](QString v) {
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
            v = v.mid(1, v.size() - 2);
        return v;
    };
    for (const QString &rawPart : m_lastReleased.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString part = rawPart.trimmed();
        if (!part.startsWith(QStringLiteral("SET MOTIONPARA")))
            continue;
        const int colon = part.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        MotionTarget target;
        for (const QString &rawItem : part.mid(colon + 1).trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString item = rawItem.trimmed();
            const int eq = item.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            const QString name = item.left(eq).trimmed();
            const QString value = item.mid(eq + 1).trimmed();
            if (name == QLatin1String("OBJECT"))
                target.objName = unquote(value);
            else if (name == QLatin1String("PARATYPE"))
                target.paraType = unquote(value);
            else if (name == QLatin1String("Angle"))
                target.angle = value.toDouble();
        }
        m_pendingTargets.enqueue(target);
    }
}

// Turns one cmdlist child into text. A comment, another tag or an mml without speed gives an empty
// string, and the list then steps over that child.
QString CommandStateMachine::nodeToMml(const QDomNode &node)
{
    const QDomElement e = node.toElement();
    if (e.isNull())
        return {};
    if (e.tagName() == QLatin1String("command"))
        return e.text();
    // Here every attribute is required, speed included.
    if (e.tagName() != QLatin1String("mml") || e.attribute(QStringLiteral("speed")).isEmpty())
        return {};
    return XmlHelper::mmlElementToCommand(e);
}

QString CommandStateMachine::executeNode()
{
    if (!hasNextStep()) {
        stop();
        return {};
    }
    // References are resolved in a loop, not by recursion, so a cycle cannot grow the stack.
    for (;;) {
        const QDomElement action = m_frames.last().action;
        const QString id = m_frames.last().currentId;
        const QDomElement node = findNodeById(id, action);
        if (id != m_lastAnnouncedId) {
            m_lastAnnouncedId = id;
            emit runningNodeChanged(currentIds());
        }
        // Moved on before the node is handled, so that branches set an id only where they differ.
        // A parent frame thus already points past its reference when the nested action ends, while
        // condition and wait put their own id back to be run again.
        m_frames.last().currentId = attrOr(node, QStringLiteral("nextId"), kQuit);
        const QString tag = node.tagName();

        if (tag == QLatin1String("condition")) {
            if (!node.firstChild().isCDATASection()) {
                stop();
                return {};
            }
            m_targetObject = node.attribute(QStringLiteral("targetObject"));
            m_frames.last().currentId = node.attribute(QStringLiteral("id"));
            // Without an answer the step ends with the frame still on this condition, and the next
            // step asks again. No time-out limits this, only a stop.
            if (!m_targetObject.isEmpty() && !requestDataFor(m_targetObject))
                return {};
            if (m_frames.isEmpty())
                return {}; // stopped while waiting for data
            const bool result = evaluateScript(node.text());
            if (m_frames.isEmpty())
                return {};
            // A missing branch leads to kQuit, which ends this pass of the action, not the whole
            // run: repeats and parent frames still follow.
            m_frames.last().currentId = result ? attrOr(node, QStringLiteral("trueBranch"), kQuit)
                                               : attrOr(node, QStringLiteral("falseBranch"), kQuit);
            return {};
        }

        if (tag == QLatin1String("wait")) {
            if (m_pendingTargets.isEmpty())
                parseMotionParaCmd();
            m_frames.last().currentId = node.attribute(QStringLiteral("id"));
            // Started on the first check only, so the limit spans all repeated checks and all
            // targets of this wait.
            if (!m_timeoutTimer->isActive()) {
                bool ok = false;
                double t = attrOr(node, QStringLiteral("timeOut"), QStringLiteral("1e4")).toDouble(&ok);
                if (!ok)
                    t = 10000;
                // Zero or a negative timeOut means no limit, while a missing or unreadable one
                // means 10000 ms. The cap keeps the conversion to int in range.
                if (t > 0)
                    m_timeoutTimer->start(static_cast<int>(qMin(t, 2147483647.0)));
            }
            bool ok = false;
            double tol = attrOr(node, QStringLiteral("tol"), QStringLiteral("1e-1")).toDouble(&ok);
            if (!ok)
                tol = 0.1;
            QString script = QStringLiteral("false");
            m_targetObject.clear();
            if (!m_pendingTargets.isEmpty()) {
                const MotionTarget &t = m_pendingTargets.head();
                // For angle -30 and tol 0.1 this gives Math.abs(position-(-30)) < 0.1, true at
                // position -29.95. Without the brackets, position--30 would be a syntax error.
                script = QStringLiteral("Math.abs(position-(%1)) < %2")
                             .arg(QString::number(t.angle, 'g', 6), QString::number(tol, 'g', 6));
                m_targetObject = t.objName;
            }
            // A negative tol drops the targets, so the wait passes in this step.
            if (tol < 0) {
                m_pendingTargets.clear();
            } else if (!m_targetObject.isEmpty()) {
                if (!requestDataFor(m_targetObject))
                    return {};
            }
            if (m_frames.isEmpty())
                return {};
            const bool result = evaluateScript(script);
            if (m_frames.isEmpty())
                return {};
            if (!m_pendingTargets.isEmpty()) {
                // One target is checked per step. With J1 and J2 queued, reaching J1 removes it,
                // and J2 is looked at in the next step, after the short interval.
                if (result) {
                    m_nextInterval = m_timing.reachedIntervalMs;
                    m_pendingTargets.dequeue();
                }
                if (!m_pendingTargets.isEmpty())
                    return {};
            }
            // The time-out may have moved on while we waited for data: then it already left.
            if (m_frames.last().currentId != node.attribute(QStringLiteral("id")))
                return {};
            m_timeoutTimer->stop();
            QString yield;
            bool delayOk = false;
            const QString delay = node.attribute(QStringLiteral("delay"));
            // A delay of 500 releases a line with StayTime=500. Zero, negative or non-integer text
            // releases nothing, and the machine just steps on.
            if (delay.toInt(&delayOk) > 0 && delayOk)
                yield = QStringLiteral("SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=%1;").arg(delay);
            m_frames.last().currentId = attrOr(node, QStringLiteral("nextId"), kQuit);
            return yield;
        }

        if (tag == QLatin1String("rand")) {
            // rmax comes from the file: only a finite number reaches the script, never its text.
            bool ok = false;
            double rmax = node.attribute(QStringLiteral("rmax"), QStringLiteral("0")).toDouble(&ok);
            if (!ok || !std::isfinite(rmax))
                rmax = 0;
            // The upper end is included: rmax 5 gives floor(random * 6), a whole number from 0 to
            // 5, which later scripts read as rand.
            evaluateScript(QStringLiteral("rand = Math.floor(Math.random()*(Math.floor(%1)+1))")
                               .arg(QString::number(rmax, 'g', 17)));
            return {};
        }

        if (tag == QLatin1String("jsnode")) {
            if (!node.firstChild().isCDATASection()) {
                stop();
                return {};
            }
            evaluateScript(node.text());
            return {};
        }

        if (tag == QLatin1String("reference")) {
            const QDomElement target = findAction(node.attribute(QStringLiteral("refAction")));
            if (target.isNull())
                return node.text();
            // Bounds a reference cycle: with 32 frames on the stack no further one is pushed.
            if (m_frames.size() >= kMaxFrameDepth) {
                emit runningLogUpdated(QStringLiteral("Reference \"%1\" nested deeper than %2 levels: skipped")
                                           .arg(node.attribute(QStringLiteral("refAction")))
                                           .arg(kMaxFrameDepth));
                return node.text();
            }
            pushFrame(target);
            // A target without an entry node is dropped again here, and the parent goes on with
            // its next node in the same step. False means that no frame has anything left.
            if (!hasNextStep()) {
                stop();
                return {};
            }
            continue; // the referenced action's first node runs in this same step
        }

        // Releases one child per step and keeps its place in the @startIdx attribute. With two
        // commands, index 0 is released, the added wait node leads back here, index 1 is released,
        // and after another wait index 2 is past the end, so the list goes on to its nextId.
        if (tag == QLatin1String("cmdlist")) {
            QDomElement list = node;
            if (!list.hasAttribute(QStringLiteral("@startIdx")))
                list.setAttribute(QStringLiteral("@startIdx"), 0);
            bool ok = false;
            int k = list.attribute(QStringLiteral("@startIdx")).toInt(&ok);
            if (!ok)
                k = 0;
            QDomElement actionElement = action;
            // The added wait has no timeOut or tol, so each child's motion gets the defaults of
            // 10000 ms and 0.1.
            if (findNodeById(kVirtualWait, actionElement).isNull()) {
                QDomElement wait = actionElement.ownerDocument().createElement(QStringLiteral("wait"));
                wait.setAttribute(QStringLiteral("id"), kVirtualWait);
                wait.setAttribute(QStringLiteral("nextId"), list.attribute(QStringLiteral("id")));
                actionElement.appendChild(wait);
            }
            const QDomNodeList children = list.childNodes();
            if (k < children.count()) {
                const QString text = nodeToMml(children.item(k));
                list.setAttribute(QStringLiteral("@startIdx"), k + 1);
                m_frames.last().currentId = kVirtualWait;
                return text;
            }
            // Removing the index lets the list start at its first child again when the action
            // repeats.
            list.removeAttribute(QStringLiteral("@startIdx"));
            actionElement.removeChild(findNodeById(kVirtualWait, actionElement));
            m_frames.last().currentId = attrOr(list, QStringLiteral("nextId"), kQuit);
            return {};
        }

        // The repeat count and the editor's edge list are data, not commands: releasing the
        // count as MML text would leave the host waiting for a list that never ends.
        if (tag == QLatin1String("repeat") || tag == QLatin1String("connections"))
            return {};
        return node.text(); // command, mml, start and any other tag
    }
}
