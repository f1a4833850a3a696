#pragma once

#include "LiveValues.h"
#include "SampleStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <map>
#include <memory>

// The sample clock and the recording files of the joints that collect. It lives on a thread of
// its own (SampleThread), so a busy or blocked GUI thread neither delays a sample nor stretches
// the time between two: every period it asks for the next live values (through the joint's tap
// where it has one, else by liveValuesWanted, which the manager answers on the GUI thread), takes a sample of each collecting joint from the
// values answered during the period before, stores it and queues its row; the rows reach the
// file at least every `flushMs`. A period the clock itself could not keep is taken late, stamped
// with its own time and marked unanswered. Called on its own thread only.
class LiveTap;

class SampleRecorder : public QObject
{
    Q_OBJECT
public:
    struct Timing {
        int sampleMs = 40;
        int flushMs = 500;
    };

    // `requestPending` is set here when live values are asked for and cleared by the one who
    // sent the request, so a request the GUI thread has not reached yet is not asked again.
    SampleRecorder(Timing timing, std::shared_ptr<std::atomic<bool>> requestPending, QObject *parent = nullptr);
    ~SampleRecorder() override;

    // Starts recording a joint into `path` (made beforehand; empty for no file). A joint that
    // collects already starts again. With a `tap` (the caller's, kept until stop() or the next
    // setTap) the clock asks the joint itself every period; without, through liveValuesWanted.
    void start(int ctrlId, std::shared_ptr<LiveValues> live, std::shared_ptr<SampleStore> store, const QString &path,
               const LiveTap *tap = nullptr);
    void setTap(int ctrlId, const LiveTap *tap);
    // Ends the joint's collection: writes what is left; the rows that could not be written.
    qsizetype stop(int ctrlId);
    bool isCollecting(int ctrlId) const { return m_joints.count(ctrlId) > 0; }

signals:
    // New live values are wanted (at most one request is outstanding).
    void liveValuesWanted();
    // The joint's rows could not be written to `path`; `pendingRows` wait to be written again.
    void recordingFailed(int ctrlId, QString path, QString error, qsizetype pendingRows);

private:
    struct Joint {
        std::shared_ptr<LiveValues> live;
        std::shared_ptr<SampleStore> store;
        const LiveTap *tap = nullptr; // not owned
        qint64 nextPeriod = 0; // the period of the next sample
        uint64_t answers = 0;  // the live answers the last sample had seen
        QString path;
        std::unique_ptr<QFile> file;
        QByteArray pending;    // rows not yet in the file
        qsizetype pendingRows = 0;
        bool failing = false;  // the last write failed (and was reported)
    };

    void onTick();
    void takeDue(Joint &joint, int ctrlId, qint64 duePeriod);
    void flush(int ctrlId, Joint &joint);
    void flushAll();

    Timing m_timing;
    QTimer m_timer;
    QElapsedTimer m_clock;     // runs while any joint collects
    QDateTime m_wallStart;     // the wall time of period 0
    qint64 m_lastFlushMs = 0;
    std::map<int, Joint> m_joints; // by ctrlId
    std::shared_ptr<std::atomic<bool>> m_requestPending;
};
