#pragma once

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

class QTimer;

// The device search base: scans a range of bus ids on one CAN adapter channel (here or through
// a remote agent), or cycles the CAN bit rates to find at which rate devices answer. Owns one
// probing operation object per id. GUI thread only.
class ControllerSearch : public QObject
{
    Q_OBJECT
public:
    explicit ControllerSearch(QObject *parent = nullptr);
    ~ControllerSearch() override;

    static const QList<int> &baudRateList();

    Q_INVOKABLE int startSearch(int deviceIndex, int canType, int canIndex, int kbps, int timeOut, int startID,
                                int endId);
    Q_INVOKABLE int startTargetSearch(const QString &localaddress, const QString &targetadress, int targetPort,
                                      int localPort, int deviceIndex, int canType, int canIndex, int kbps,
                                      int timeOut, int startID, int endId);
    Q_INVOKABLE void stopSearch();
    Q_INVOKABLE int startBaudRateDetection(int canType, int canIndex, int timeOut);
    Q_INVOKABLE void stopDetection();

    bool isSearching() const { return m_searching; }
    bool isDetecting() const { return m_detecting; }
    int searchObjectCount() const { return static_cast<int>(m_searchObjects.size()); }
    int currentBaudRate() const { return baudRateList().at(m_baudRateIndex); }

    // Adapter-open codes 1280..1284 become the adapter's own result -4..0; anything else 1.
    static int openResultCode(int code);

signals:
    void sigSearchFinished();
    void sigAddDevice(QJsonObject deviceObj);
    void sigBaudRateDetectionAddDevice(QJsonObject deviceObj);
    void sigBaudRateDetectionError();

protected:
    virtual int searchController(int deviceIndex, int canType, int canIndex, int kbps, int timeOut, int id) = 0;
    virtual int searchTargetController(const QString &localaddress, const QString &targetadress, int targetPort,
                                       int localPort, int deviceIndex, int canType, int canIndex, int kbps,
                                       int timeOut, int id) = 0;

    void setSearchObject(int id, QObject *object);
    QObject *getSearchObject(int id) const;
    // True once per id and scan or pass: the first answer of an id of the running scan or pass,
    // also when it comes after the id's probe gave up.
    bool claimFirstReport(int id);
    // Marks the id answered; the step that follows runs from the event loop.
    void markDone(int id);
    // Marks the id given up. An answer can still be on its way (the adapter's receive path and a
    // loaded host lag behind the probe's re-sends), so the step that follows waits a grace time
    // in which such an answer still counts.
    void markTimedOut(int id);
    // A probe that could not be sent (no controller, a connection that failed for another
    // reason than the adapter): the id is given up instead of waiting for the overall time-out.
    void markUnreachable(int id) { m_unreachable.insert(id); }

    int m_canType = 0; // the CAN type of the most recent probe
    int m_inProbeSignal = 0; // > 0 while a probing object's signal is being handled

private:
    template<typename Probe>
    int runScan(int startID, int endId, int timeOut, Probe probe);
    int runDetectionPass(int kbps);
    void restartTimer(int intervalMs);
    void resetStep(int timeOut);
    void runStep();
    void onTimerExpired();
    void checkAllDone();
    bool allDone() const;
    void finishSearch();
    void nextBaudRate();
    void releaseSearchObjects();
    // Another connection keeps the detection's adapter channel open (at its own bit rate).
    bool adapterHeldElsewhere() const;

    QMap<int, QObject *> m_searchObjects; // owned
    QMap<int, bool> m_idDone;
    QSet<int> m_unreachable;
    QSet<int> m_reported;
    QTimer *m_timer = nullptr; // child, created on first use
    bool m_searching = false;
    bool m_detecting = false;
    QTimer *m_stepTimer = nullptr; // child: the step after the last id is done
    bool m_awaitLateReplies = false;  // an id of the running scan or pass timed out
    int m_lateReplyGraceMs = 0;
    int m_baudRateIndex = 0;
    int m_detectCanType = 0;
    int m_detectCanIndex = 0;
    int m_detectTimeOut = 0;
};
