#include "SampleRecorder.h"

#include "LiveTap.h"
#include "MotorFile.h"
#include "OperationsLog.h"

#include <QVariantList>

SampleRecorder::SampleRecorder(Timing timing, std::shared_ptr<std::atomic<bool>> requestPending, QObject *parent)
    : QObject(parent)
    , m_timing(timing)
    , m_requestPending(std::move(requestPending))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SampleRecorder::onTick);
}

SampleRecorder::~SampleRecorder()
{
    for (auto &[ctrlId, joint] : m_joints)
        flush(ctrlId, joint);
}

void SampleRecorder::start(int ctrlId, std::shared_ptr<LiveValues> live, std::shared_ptr<SampleStore> store,
                           const QString &path, const LiveTap *tap)
{
    if (isCollecting(ctrlId))
        stop(ctrlId);
    if (m_joints.empty()) {
        m_clock.start();
        m_wallStart = QDateTime::currentDateTime();
        m_lastFlushMs = 0;
        m_timer.start(m_timing.sampleMs);
    }
    Joint joint;
    joint.live = std::move(live);
    joint.store = std::move(store);
    joint.tap = tap;
    joint.answers = joint.live->snapshot().answers;
    // The first sample stands for the period that begins next: its values are asked for then.
    joint.nextPeriod = m_clock.elapsed() / m_timing.sampleMs + 1;
    joint.path = path;
    if (!path.isEmpty()) {
        joint.file = std::make_unique<QFile>(path);
        // Unbuffered: what write() took is in the file, so a failed write leaves nothing behind
        // that a later flush would write a second time.
        if (!joint.file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            joint.failing = true;
            emit recordingFailed(ctrlId, path, joint.file->errorString(), 0);
        }
    }
    m_joints.emplace(ctrlId, std::move(joint));
}

void SampleRecorder::setTap(int ctrlId, const LiveTap *tap)
{
    auto it = m_joints.find(ctrlId);
    if (it != m_joints.end())
        it->second.tap = tap;
}

qsizetype SampleRecorder::stop(int ctrlId)
{
    auto it = m_joints.find(ctrlId);
    if (it == m_joints.end())
        return 0;
    Joint &joint = it->second;
    joint.failing = false; // the last attempt says so again
    flush(ctrlId, joint);
    const qsizetype left = joint.file ? joint.pendingRows : 0;
    m_joints.erase(it);
    if (m_joints.empty()) {
        m_timer.stop();
        m_clock.invalidate();
    }
    return left;
}

void SampleRecorder::onTick()
{
    const qint64 now = m_clock.elapsed();
    // The period that begins now (a tick a little early counts as its start): its values are
    // asked for at once, and the samples of the periods before it are due.
    const qint64 period = (now + 2) / m_timing.sampleMs;
    for (auto &[ctrlId, joint] : m_joints) {
        takeDue(joint, ctrlId, period - 1);
        if (joint.tap)
            joint.tap->ask();
    }
    // The joints without a tap, and the torque of all, are asked on the GUI thread.
    if (!m_requestPending->exchange(true))
        emit liveValuesWanted();
    if (now - m_lastFlushMs >= m_timing.flushMs) {
        m_lastFlushMs = now;
        flushAll();
    }
}

void SampleRecorder::takeDue(Joint &joint, int ctrlId, qint64 duePeriod)
{
    if (joint.nextPeriod > duePeriod)
        return;
    const LiveValues::Snapshot v = joint.live->snapshot();
    for (; joint.nextPeriod <= duePeriod; ++joint.nextPeriod) {
        MotorData s;
        s.time = m_wallStart.addMSecs(joint.nextPeriod * m_timing.sampleMs);
        s.id = ctrlId;
        // Answered when a live value came in since the sample before; a period the clock took
        // late shares that answer with no other.
        s.answered = v.answers != joint.answers;
        joint.answers = v.answers;
        s.current = v.current;
        s.currentKalman = v.currentKalman;
        s.speed = v.speed;
        s.position = v.position;
        s.positionOut = v.positionOut;
        s.torque = v.collectTorque ? v.torque : 0;
        s.motorTemp = v.motorTemp;
        s.driveTemp = v.driveTemp;
        s.busVoltage = v.busVoltage;
        s.displayCurrent = s.current;
        s.displaySpeed = s.speed;
        s.runModePara = QVariantList{v.runModeCode, v.runTarget,
                                     (v.runModeCode == 8 || v.runModeCode == 9) ? v.runValue1 : 0};
        s.targetCurrent = v.targets.current;
        s.targetSpeed = v.targets.speed;
        s.targetPosition = v.targets.position;
        joint.store->append(s);
        if (joint.file) {
            joint.pending += MotorFile::row(s).toUtf8() + "\r\n";
            ++joint.pendingRows;
        }
    }
}

void SampleRecorder::flushAll()
{
    for (auto &[ctrlId, joint] : m_joints)
        flush(ctrlId, joint);
}

void SampleRecorder::flush(int ctrlId, Joint &joint)
{
    if (!joint.file || joint.pending.isEmpty())
        return;
    if (!joint.file->isOpen()
        && !joint.file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        if (!joint.failing) {
            joint.failing = true;
            emit recordingFailed(ctrlId, joint.path, joint.file->errorString(), joint.pendingRows);
        }
        return;
    }
    const qint64 oldSize = joint.file->size();
    if (joint.file->write(joint.pending) == joint.pending.size()) {
        joint.pending.clear();
        joint.pendingRows = 0;
        joint.failing = false;
        return;
    }
    // No part of the rows stays: they are all written again next time.
    const QString error = joint.file->errorString();
    joint.file->resize(oldSize);
    if (!joint.failing) {
        joint.failing = true;
        qCWarning(lcOperations).noquote() << "recording: cannot write" << joint.path << ":" << error;
        emit recordingFailed(ctrlId, joint.path, error, joint.pendingRows);
    }
}
