/*
 * Drives a serial port that lives in a worker thread, from the thread that owns this object. init
 * creates the worker, moves it to its thread and binds both sides with queued signals; sending and
 * starting a periodic send go over as signals, while connecting, disconnecting and stopping the
 * periodic send block until the worker has done them. Answers come back through the owner's event
 * loop, so the owner has to keep processing events to receive data. m_portState caches the last
 * reported state, and sendMsgToPeer relies on it instead of asking the worker. init has to come
 * before connectToPeer.
 */
#include "MasterThreadSerialPortConn.h"
#include "ConnectionsLog.h"
#include "platform/ThreadHandover.h"

#include <QDebug>
#include <QTimer>

namespace {
void registerSerialMetaTypes()
{
    // The static initialiser runs once per process, however many connections are built. Queued
    // signals store copies of their arguments, which Qt can only do for types its meta-type system
    // knows.
    static const bool done = [] {
        qRegisterMetaType<SerialPortConnPara>("SerialPortConnPara");
        qRegisterMetaType<QList<std::chrono::microseconds>>("QList<std::chrono::microseconds>");
        return true;
    }();
    (void)done;
}
} // namespace

MasterThreadSerialPortConn::MasterThreadSerialPortConn(int stateTimeoutMs,
                                                       SerialPollTiming workerTiming)
    : m_stateTimeoutMs(stateTimeoutMs), m_workerTiming(workerTiming)
{
    registerSerialMetaTypes();
}

MasterThreadSerialPortConn::~MasterThreadSerialPortConn()
{
    if (!m_thread)
        return;
    // The worker closes the port in its own thread before we return, so the same port can
    // be opened again at once.
    SerialPortThreadWrapper *worker = m_worker;
    m_worker = nullptr;
    // A blocking queued call needs a running event loop on the other side. Without one it would
    // wait for ever, so a worker whose thread is not running is deleted directly.
    if (m_thread->isRunning()) {
        zem::postHandedOver(worker, [worker] { delete worker; },
                            Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
    } else {
        delete worker;
    }
}

void MasterThreadSerialPortConn::init(const void *para, MasterController *controller,
                                      ConnRcvCallback callback)
{
    if (para)
        m_para = *static_cast<const SerialPortConnPara *>(para);
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_worker = new SerialPortThreadWrapper(m_workerTiming);
        m_worker->moveToThread(m_thread.get());
    }
    bindWorker();
    if (!m_thread->isRunning())
        m_thread->start(QThread::InheritPriority);
    setReceiver(controller, callback);
}

void MasterThreadSerialPortConn::bindWorker()
{
    // Exactly one set of bindings, however often init runs.
    disconnect(this, nullptr, m_worker, nullptr);
    disconnect(m_worker, nullptr, this, nullptr);
    using W = SerialPortThreadWrapper;
    using C = MasterThreadSerialPortConn;
    const auto q = Qt::QueuedConnection;
    connect(this, &C::sigConnect, m_worker, &W::handleConnect, q);
    connect(this, &C::sigDisconnect, m_worker, &W::handleDisconnect, q);
    connect(this, &C::sigSend, m_worker, &W::handleSendData, q);
    connect(this, &C::sigStartPeriodicSend, m_worker, &W::handleStartPeriodicSend, q);
    connect(this, &C::sigStopPeriodicSend, m_worker, &W::handleStopPeriodicSend, q);
    connect(this, &C::sigQueryPortState, m_worker, &W::handleQueryPortState, q);
    connect(m_worker, &W::sigPortState, this, &C::onPortStateReceived, q);
    connect(m_worker, &W::sigRcvData, this, &C::onDataRcv, q);
    connect(m_worker, &W::sigTimeAlignedDataReleased, this, &C::onTimeAlignedDataRcv, q);
    connect(m_worker, &W::sigPeriodicSendFinished, this, &C::sigPeriodicSendFinished, q);
}

ErrCode MasterThreadSerialPortConn::connectToPeer()
{
    if (!m_worker || !m_thread) {
        qCWarning(lcConnections) << "MasterThreadSerialPortConn need to init!";
        return static_cast<ErrCode>(1);
    }
    SerialPortThreadWrapper *worker = m_worker;
    const SerialPortConnPara para = m_para;
    // Returns only after the worker has handled the connect, so the state query that follows
    // reports the outcome of this attempt.
    zem::postHandedOver(worker, [worker, para] { worker->handleConnect(para); },
                        Qt::BlockingQueuedConnection);
    return checkConnState();
}

void MasterThreadSerialPortConn::disconnectFromPeer()
{
    if (!m_worker || !m_thread)
        return;
    SerialPortThreadWrapper *worker = m_worker;
    zem::postHandedOver(worker, [worker] { worker->handleDisconnect(); },
                        Qt::BlockingQueuedConnection);
    m_portState = false; // the port is closed now, whatever answer is still on its way
}

ErrCode MasterThreadSerialPortConn::sendMsgToPeer(const QByteArray &msg)
{
    if (!m_portState) {
        qCWarning(lcConnections) << "[串口发送报错]" << "串口未打开!";
        return ERR_CAN_NOT_OPEN;
    }
    emit sigSend(msg);
    return SUCCESS;
}

ErrCode MasterThreadSerialPortConn::checkConnState()
{
    if (m_waiting) {
        // Called again from an event handled during our own wait: the lock is not recursive,
        // so answer from the last reported state instead of waiting on ourselves.
        return m_portState ? SUCCESS : ERR_SERIAL_NOT_OPEN;
    }
    QMutexLocker lock(&m_stateLock);
    ErrCode result = ERR_SERIAL_NOT_OPEN;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this, &result] {
        result = ERR_SERIAL_STATE_TIMEOUT;
        m_waitLoop.quit();
    });
    m_waiting = true;
    timer.start(m_stateTimeoutMs);
    // The answer is queued to this thread and can only be handled once exec below runs the loop,
    // so its quit cannot come too early and get lost. The timer is already running by then, which
    // bounds the wait.
    emit sigQueryPortState();
    m_waitLoop.exec();
    m_waiting = false;
    timer.stop();
    timer.disconnect(this);
    // result only matters when the last reported state is closed: it tells an answered query
    // (ERR_SERIAL_NOT_OPEN) from one that ran out of time.
    return m_portState ? SUCCESS : result;
}

void MasterThreadSerialPortConn::startPeriodicSend(const QByteArray &data, uint32_t period_us,
                                                   int frameLen, bool alignToSending)
{
    emit sigStartPeriodicSend(data, period_us, frameLen, alignToSending);
}

void MasterThreadSerialPortConn::stopPeriodicSend()
{
    if (!m_worker)
        return;
    // Unlike startPeriodicSend this waits, so the worker has handled the stop by the time the
    // caller goes on.
    SerialPortThreadWrapper *worker = m_worker;
    zem::postHandedOver(worker, [worker] { worker->handleStopPeriodicSend(); },
                        Qt::BlockingQueuedConnection);
}

void MasterThreadSerialPortConn::setWaitTimeAlign(bool alignEnable, int frameLen)
{
    if (!m_worker)
        return;
    SerialPortThreadWrapper *worker = m_worker;
    zem::postHandedOver(worker, [worker, alignEnable, frameLen] {
        worker->setWaitTimeAlign(alignEnable, frameLen);
    }, Qt::QueuedConnection);
}

QList<std::chrono::microseconds> MasterThreadSerialPortConn::takeTimeStamps()
{
    return std::exchange(m_lastTimeStamps, {});
}

void MasterThreadSerialPortConn::onPortStateReceived(bool state)
{
    m_portState = state;
    m_waitLoop.quit();
}

void MasterThreadSerialPortConn::onDataRcv(QByteArray data)
{
    deliverToController(0, data);
}

void MasterThreadSerialPortConn::onTimeAlignedDataRcv(QByteArray data,
                                                      QList<std::chrono::microseconds> timeStamps)
{
    // Stored before the data is passed on, so the stamps are already in place when the controller
    // is handed the batch they belong to. The next batch replaces them if nobody took them.
    m_lastTimeStamps = std::move(timeStamps);
    onDataRcv(std::move(data));
}
