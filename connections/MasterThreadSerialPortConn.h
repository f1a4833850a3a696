#pragma once

#include "MasterConn.h"
#include "SerialPortConnPara.h"
#include "SerialPortThreadWrapper.h"

#include <QEventLoop>
#include <QList>
#include <QMutex>
#include <QThread>
#include <chrono>
#include <memory>

// Serial line whose port lives in a worker thread of its own (SerialPortThreadWrapper), so
// reading and writing never waits for the caller's thread and the worker can poll a device at
// microsecond periods. This front end lives in the caller's thread (the GUI thread).
class MasterThreadSerialPortConn : public MasterConn
{
    Q_OBJECT

public:
    static constexpr int defaultStateTimeoutMs = 100;

    explicit MasterThreadSerialPortConn(
        int stateTimeoutMs = defaultStateTimeoutMs,
        SerialPollTiming workerTiming = SerialPollTiming());
    ~MasterThreadSerialPortConn() override;

    // para: a SerialPortConnPara. The first call starts the worker thread; later calls reuse it.
    void init(const void *para, MasterController *controller, ConnRcvCallback callback) override;
    ErrCode connectToPeer() override;
    void disconnectFromPeer() override;
    // Queues the bytes for the worker; ERR_CAN_NOT_OPEN when the port is known to be closed.
    ErrCode sendMsgToPeer(const QByteArray &msg) override;
    // Asks the worker and waits up to the state time-out, running a local event loop meanwhile.
    ErrCode checkConnState() override;

    void startPeriodicSend(const QByteArray &data, uint32_t period_us, int frameLen = 1,
                           bool alignToSending = true);
    void stopPeriodicSend();
    void setWaitTimeAlign(bool alignEnable, int frameLen);
    // Stamps of the latest time-aligned batch; the stored list is left empty.
    QList<std::chrono::microseconds> takeTimeStamps();

signals:
    void sigConnect(SerialPortConnPara para);
    void sigDisconnect();
    void sigSend(QByteArray data);
    void sigStartPeriodicSend(QByteArray data, uint32_t period_us, int frameLen, bool alignToSending);
    void sigStopPeriodicSend();
    void sigQueryPortState();
    void sigPeriodicSendFinished();

private slots:
    void onPortStateReceived(bool state);
    void onDataRcv(QByteArray data);
    void onTimeAlignedDataRcv(QByteArray data, QList<std::chrono::microseconds> timeStamps);

private:
    void bindWorker();

    const int m_stateTimeoutMs;
    const SerialPollTiming m_workerTiming;
    QList<std::chrono::microseconds> m_lastTimeStamps;
    SerialPortConnPara m_para{};
    QMutex m_stateLock;
    QEventLoop m_waitLoop;
    bool m_waiting = false; // a state wait runs in this thread
    bool m_portState = false;
    SerialPortThreadWrapper *m_worker = nullptr; // owned; deleted in its own thread
    std::unique_ptr<QThread> m_thread;
};
