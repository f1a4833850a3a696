#pragma once

#include "SerialPortConnPara.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>

class MicroTimer;
class QSerialPort;
class QTimer;

Q_DECLARE_METATYPE(QList<std::chrono::microseconds>)

// Periods and time-outs of the serial worker.
struct SerialPollTiming {
    int alignPeriodMs = 50;         // batch delivery while time alignment is on
    int logPeriodMs = 1000;         // last-frames log while polling
    int64_t replyTimeoutUs = 10000; // no complete reply this long after a send: resend
};

// The serial port of the threaded serial connection, living in that connection's thread.
// Besides plain sending and receiving it can poll a device: write a request at a microsecond
// period, check fixed-length replies by CRC-8, resend after a reply time-out, and hand the good
// frames over in batches with a wall-clock stamp each.
// Every slot runs in the worker's thread.
class SerialPortThreadWrapper : public QObject
{
    Q_OBJECT

public:
    explicit SerialPortThreadWrapper(SerialPollTiming timing = SerialPollTiming(),
                                     QObject *parent = nullptr);
    ~SerialPortThreadWrapper() override;

public slots:
    void handleInitialize(SerialPortConnPara initPara);
    void handleConnect(SerialPortConnPara initPara);
    void handleDisconnect();
    void handleStartPeriodicSend(QByteArray data, uint32_t period_us, int frameLen = 1,
                                 bool alignToSending = true);
    void handleStopPeriodicSend();
    void handleSendData(QByteArray data);
    void handleQueryPortState();
    void setWaitTimeAlign(bool alignEnable, int frameLen);

signals:
    void sigRcvData(QByteArray data);
    void sigTimeAlignedDataReleased(QByteArray data, QList<std::chrono::microseconds> timeStamps);
    void sigPortState(bool open);
    void sigPeriodicSendFinished();

private slots:
    void handleRcvData();
    void submitRcvData();
    void clearRcvData();
    void handleReadyRead();
    void onQueryTimeout();
    void logLastFrames();

private:
    void applyPortSettings(const SerialPortConnPara &para);
    void sendRequest();

    const SerialPollTiming m_timing;
    QSerialPort *m_port;  // child
    QTimer *m_alignTimer; // child
    bool m_waitTimeAlign = false;
    QByteArray m_rcvBuf;
    QByteArray m_alignedBuf;
    QList<std::chrono::microseconds> m_timeStamps;
    int m_frameLen = 1;
    std::atomic<bool> m_periodicActive{false};
    QString m_lastRcvHex, m_lastRcvTime;
    QString m_lastSendHex, m_lastSendTime;
    QTimer *m_logTimer; // child
    MicroTimer *m_microTimer = nullptr; // child, created on first polling start
    int64_t m_lastSendMonoUs = 0; // steady clock: the reply time-out must not jump with the wall clock
    QMetaObject::Connection m_tickConnection;
    // Set by the pacing timer's thread when it posts a tick, cleared by the tick: at most one
    // tick waits in the queue, however far the worker falls behind.
    std::atomic<bool> m_tickPending{false};

    // Copies taken at polling start.
    QByteArray m_request;
    bool m_alignToSending = true;
};
