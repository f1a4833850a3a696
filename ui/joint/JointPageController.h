#pragma once

#include "MotorData.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

class MotorOperMng;

// The rules of the joint page: which joints a run and a target reach (every listed joint or the
// selected one), the run state, what a typed target becomes (checked by the joint's road before
// anything is sent, the CANopen servo-on before each target, the 8-byte profile move stopping at
// the first refusal), the stop of a running joint before a search drops its object, the
// reconnect of a joint whose link came back, the live tiles (every sixth sample) and the
// lost-frames count of the selected joint. Refusals are said through sigRefused. GUI thread only.
// A search is refused while a run goes: the search drops the joints' objects, and a stop queued
// just before would go with them.
class JointPageController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *motors READ motors WRITE setMotors NOTIFY motorsChanged)
    Q_PROPERTY(int canType READ canType NOTIFY linkChanged)
    Q_PROPERTY(QVariantList listedIds READ listedIds WRITE setListedIds NOTIFY listedIdsChanged)
    Q_PROPERTY(int selectedId READ selectedId NOTIFY selectedIdChanged)
    Q_PROPERTY(bool allJoints READ allJoints WRITE setAllJoints NOTIFY allJointsChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool listLocked READ listLocked NOTIFY runningChanged)
    // A count; double for QML, which has no 64-bit integer.
    Q_PROPERTY(double lostFrames READ lostFramesShown NOTIFY lostFramesChanged)
    Q_PROPERTY(QVariantMap tiles READ tiles NOTIFY tilesChanged)
public:
    // The tiles change on the sixth sample of the selected joint and then on every sixth.
    static constexpr int kSamplesPerTileUpdate = 6;

    explicit JointPageController(QObject *parent = nullptr);

    QObject *motors() const;
    void setMotors(QObject *motors);
    int canType() const { return m_canType; }
    QVariantList listedIds() const { return m_listedIds; }
    void setListedIds(const QVariantList &ids);
    int selectedId() const { return m_selectedId; }
    bool allJoints() const { return m_allJoints; }
    void setAllJoints(bool all);
    bool running() const { return m_running; }
    bool listLocked() const { return m_running && !m_runAll; }
    qint64 lostFrames() const { return m_lostFrames; }
    double lostFramesShown() const { return double(m_lostFrames); }
    QVariantMap tiles() const { return m_tiles; }

    // The adapter, protocol and bit rate of the last search: how listed joints are connected.
    Q_INVOKABLE void setLink(int deviceIndex, int canType, int canIndex, int baudRate);
    // Connects the listed joint `appId` (making its operation object when it has none); the
    // manager's result, 0 when connected. A failure is said through sigRefused.
    Q_INVOKABLE int connectJoint(int appId);
    // The row of `appId` (-1: none) is now the selected one: it is connected unless its link is up,
    // and the lost-frames count and the tiles are the new joint's.
    Q_INVOKABLE void selectJoint(int appId);
    // The operation-object ids a target or a run reaches, in list order.
    Q_INVOKABLE QVariantList targets() const;

    // The start/stop button: starts the run of the targets or stops the running one. False when
    // refused (no joint selected, a joint that cannot be reached), with the reason said.
    Q_INVOKABLE bool toggleRun();
    // Stops a run, if one is going: every joint it started is stopped.
    Q_INVOKABLE void stopRun();
    // Before a search drops the joints' objects: refused (false, with the reason said) while a run
    // goes, so that no joint is left turning without a row that can stop it.
    Q_INVOKABLE bool prepareSearch();

    // A typed target of a one-value frame, `text` as shown in the field. Sends only while a run
    // goes; false when nothing was sent.
    Q_INVOKABLE bool sendTarget(int mode, const QString &text);
    // A target of a two-row frame: always (position, speed) and the frame's option. The CANopen
    // force-position frame acts only while no run goes, every other frame only while one does.
    Q_INVOKABLE bool sendTarget2(int mode, const QString &position, const QString &speed, int option);

signals:
    void motorsChanged();
    void linkChanged();
    void listedIdsChanged();
    void selectedIdChanged();
    void allJointsChanged();
    void runningChanged();
    void lostFramesChanged();
    void tilesChanged();
    // A refusal or failure in the user's words; nothing was sent for it.
    void sigRefused(const QString &text);

private:
    friend class JointPageControllerTest;

    bool canOpen() const { return m_canType == 2; }
    int ctrlIdOf(int appId) const;
    int selectedCtrlId() const { return ctrlIdOf(m_selectedId); }
    QString jointName(int appId) const;
    // Checks every text for every target; false (with the first refusal said) when any fails.
    bool checkAll(const QVariantList &targets, int mode, const QList<QPair<int, QString>> &fields,
                  QList<QVariantList> &values);
    void onSample(int ctrlId, const MotorData &data);
    void onLostFrames(int ctrlId, qint64 total);
    void setLostFrames(qint64 total);
    void setRunning(bool running);

    QPointer<MotorOperMng> m_motors;
    int m_deviceIndex = 0;
    int m_canType = 0;
    int m_canIndex = 0;
    int m_baudRate = 1000;
    QVariantList m_listedIds;
    int m_selectedId = -1;
    bool m_allJoints = false;
    bool m_running = false;
    bool m_runAll = false;
    QVariantList m_runTargets; // the joints the running run started
    qint64 m_lostFrames = 0;
    int m_samples = 0;
    QVariantMap m_tiles;
};
