/*
 * Drives a serial port either as a plain pipe or as a request/reply poller. Outside polling,
 * handleRcvData passes what arrived straight to submitRcvData. While polling it only collects
 * bytes; the pacing timer posts ticks to onQueryTimeout, which moves the good frames into the
 * aligned batch and sends the next request, and the align timer releases that batch with its
 * stamps. handleStopPeriodicSend ends polling and discards what was not yet delivered; a new start
 * calls it first, so it begins with empty buffers and a single timer binding.
 */
#include "SerialPortThreadWrapper.h"
#include "ConnectionsLog.h"

#include "MicroTimer.h"
#include "PolledFrameScan.h"
#include "SerialPortSettings.h"

#include <QDebug>
#include <QSerialPort>
#include <QTime>
#include <QTimer>

using namespace std::chrono;

namespace {
int64_t monotonicUs()
{
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
QString clockText()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}
} // namespace

SerialPortThreadWrapper::SerialPortThreadWrapper(SerialPollTiming timing, QObject *parent)
    : QObject(parent), m_timing(timing), m_port(new QSerialPort(this)),
      m_alignTimer(new QTimer(this)), m_logTimer(new QTimer(this))
{
    // Zero means no limit on the port's read buffer, so bytes pile up there rather than being held
    // back while this thread is busy.
    m_port->setReadBufferSize(0);
    connect(m_port, &QSerialPort::readyRead, this, &SerialPortThreadWrapper::handleRcvData,
            Qt::DirectConnection);
    connect(m_alignTimer, &QTimer::timeout, this, &SerialPortThreadWrapper::submitRcvData,
            Qt::QueuedConnection);
    connect(m_logTimer, &QTimer::timeout, this, &SerialPortThreadWrapper::logLastFrames);
}

SerialPortThreadWrapper::~SerialPortThreadWrapper()
{
    // The timer's thread runs a lambda that uses this object's members, and a child is destroyed
    // only after those members are gone, so the timer has to stop here.
    if (m_microTimer)
        m_microTimer->stop();
    m_port->close();
}

void SerialPortThreadWrapper::applyPortSettings(const SerialPortConnPara &para)
{
    applySerialPortSettings(*m_port, para);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
}

void SerialPortThreadWrapper::handleInitialize(SerialPortConnPara initPara)
{
    applyPortSettings(initPara);
}

void SerialPortThreadWrapper::handleConnect(SerialPortConnPara initPara)
{
    // An open port is a working connection: reopening it would fail and make the owner
    // throw the connection away.
    if (m_port->isOpen()) {
        // The new parameters are not applied on this path; the port keeps the settings it was
        // opened with.
        emit sigPortState(true);
        return;
    }
    applyPortSettings(initPara);
    const bool opened = m_port->open(QIODevice::ReadWrite);
    if (!opened)
        qCWarning(lcConnections) << "Serial Port open failed!" << m_port->portName() << m_port->errorString();
    else
        m_port->clear(QSerialPort::Input); // what the line held before the open answers nothing asked now
    emit sigPortState(opened);
}

void SerialPortThreadWrapper::handleDisconnect()
{
    // Polling ends even if the port is already closed, while the state signal below goes out only
    // when an open port really closes.
    handleStopPeriodicSend();
    if (m_port->isOpen()) {
        m_port->close();
        emit sigPortState(false);
    }
}

void SerialPortThreadWrapper::handleQueryPortState()
{
    emit sigPortState(m_port->isOpen());
}

void SerialPortThreadWrapper::handleSendData(QByteArray data)
{
    if (!m_port->isOpen()) {
        qCWarning(lcConnections) << "[串口发送报错]" << "串口未打开!";
        return;
    }
    // Writing an empty array returns 0 and counts as a failure too. The time and hex text below
    // change only after an accepted write, so the periodic log shows the last data the port took.
    if (m_port->write(data) < 1) {
        qCWarning(lcConnections) << "[串口发送报错]" << m_port->errorString();
        return;
    }
    m_lastSendTime = clockText();
    m_lastSendHex = serialHex(data);
}

void SerialPortThreadWrapper::handleRcvData()
{
    const QByteArray bytes = m_port->readAll();
    // A reply may arrive in several pieces, so polling appends until a tick finds a whole frame;
    // otherwise each piece replaces the buffer and is forwarded at once.
    if (m_periodicActive.load()) {
        m_rcvBuf += bytes; // the polling tick consumes it
        return;
    }
    m_rcvBuf = bytes;
    submitRcvData();
}

void SerialPortThreadWrapper::submitRcvData()
{
    // Without alignment the raw bytes go out as they came. With it only checked frames leave, and
    // m_rcvBuf is left alone because it may hold a reply still coming in.
    if (!m_waitTimeAlign) {
        if (!m_rcvBuf.isEmpty()) {
            emit sigRcvData(m_rcvBuf);
            m_rcvBuf.clear();
        }
        return;
    }
    if (!m_alignedBuf.isEmpty()) {
        if (!m_timeStamps.isEmpty())
            emit sigTimeAlignedDataReleased(m_alignedBuf, m_timeStamps);
        else
            emit sigRcvData(m_alignedBuf);
        m_alignedBuf.resize(0); // keeps the batch's reserved room
    }
    m_timeStamps.resize(0);
}

void SerialPortThreadWrapper::clearRcvData()
{
    m_rcvBuf.resize(0);
    m_alignedBuf.resize(0);
    m_timeStamps.resize(0);
}

void SerialPortThreadWrapper::handleReadyRead()
{
    qCInfo(lcConnections) << "[0717] handleReadyRead";
}

void SerialPortThreadWrapper::setWaitTimeAlign(bool alignEnable, int frameLen)
{
    m_waitTimeAlign = alignEnable;
    m_frameLen = qMax(1, frameLen);
    if (alignEnable)
        m_alignTimer->start(m_timing.alignPeriodMs);
    else
        m_alignTimer->stop();
}

void SerialPortThreadWrapper::handleStartPeriodicSend(QByteArray data, uint32_t period_us,
                                                      int frameLen, bool alignToSending)
{
    // The period is also the divisor of the batch estimate below. As this test precedes the stop,
    // a refused start leaves polling that is already running untouched.
    if (period_us == 0) {
        qCWarning(lcConnections) << "handleStartPeriodicSend: period_us must be at least 1, polling not started";
        return;
    }
    handleStopPeriodicSend();
    m_logTimer->start(m_timing.logPeriodMs);
    // With a length of 0 even an empty buffer would pass as a complete reply in onQueryTimeout.
    m_frameLen = qMax(1, frameLen);
    m_waitTimeAlign = alignToSending;
    m_alignTimer->start(m_timing.alignPeriodMs);

    // Estimates the replies in one batch: 50 ms at a period of 1000 us gives 50 * 1000 / 1000 =
    // 50, so 20-byte frames reserve 1000 bytes. This is only a capacity; a period longer than the
    // batch gives 0 and the buffers grow as needed.
    const qsizetype perBatch = static_cast<qsizetype>(m_timing.alignPeriodMs) * 1000 / period_us;
    m_alignedBuf.reserve(qMax(m_alignedBuf.size(), perBatch * m_frameLen));
    m_timeStamps.reserve(perBatch);

    m_request = data;
    m_alignToSending = alignToSending;
    m_periodicActive.store(true);

    if (!m_microTimer)
        m_microTimer = new MicroTimer(microseconds(0), this);
    m_microTimer->setTimerType(Qt::PreciseTimer);
    m_microTimer->setSingleShot(false);
    // Bound before the timer runs, so that no binding changes while its thread emits.
    m_tickPending.store(false);
    m_tickConnection = connect(
        m_microTimer, &MicroTimer::timeout, m_microTimer,
        [this](microseconds) {
            // exchange returns the earlier value, so only a timeout that finds the flag clear
            // posts a call. If the worker is busy for 5 ms at a 1 ms period, the timeouts in that
            // time leave one queued tick, not five.
            if (!m_tickPending.exchange(true))
                QMetaObject::invokeMethod(this, &SerialPortThreadWrapper::onQueryTimeout,
                                          Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    m_microTimer->start(microseconds(period_us));

    sendRequest();
}

void SerialPortThreadWrapper::sendRequest()
{
    handleSendData(m_request);
    // The clock restarts even when the write failed, so the next attempt waits out the reply
    // time-out instead of coming at every tick.
    m_lastSendMonoUs = monotonicUs();
}

void SerialPortThreadWrapper::handleStopPeriodicSend()
{
    m_periodicActive.store(false);
    m_alignTimer->stop();
    clearRcvData();
    m_waitTimeAlign = false;
    if (m_microTimer)
        m_microTimer->stop();
    m_logTimer->stop();
    // Without this each restart would add another binding to the reused timer. Before the first
    // start the handle is empty and disconnect merely returns false.
    disconnect(m_tickConnection);
}

void SerialPortThreadWrapper::onQueryTimeout()
{
    // Cleared before any work, so a timeout during this tick can queue the next one.
    m_tickPending.store(false);
    // A tick queued before polling stopped can still be delivered afterwards; it must not send
    // another request.
    if (!m_periodicActive.load()) {
        if (m_microTimer)
            m_microTimer->stop();
        clearRcvData();
        return;
    }
    if (!m_alignToSending)
        return;
    if (m_port->error() != QSerialPort::NoError) {
        qCWarning(lcConnections) << "Serial port error:" << m_port->errorString();
        handleStopPeriodicSend();
        return;
    }
    // Less than one frame means waiting, up to the time-out counted from the last send. With
    // 20-byte frames and the default 10000 us, 12 bytes after 4 ms are kept; after 10 ms they are
    // dropped, so that they cannot shift the next reply, and the request is repeated.
    if (m_rcvBuf.size() < m_frameLen) {
        if (monotonicUs() - m_lastSendMonoUs < m_timing.replyTimeoutUs)
            return;
        qCWarning(lcConnections).noquote() << "[查询数据超时(10ms)]" << serialHex(m_request, ' ');
        m_rcvBuf.resize(0);
        sendRequest();
        return;
    }
    scanPolledFrames(
        m_rcvBuf, m_frameLen,
        [this](const QByteArray &frame) {
            // The stamp is taken when the frame is scanned, so it trails the arrival by the wait
            // for this tick. Each frame adds one stamp, and submitRcvData releases both lists
            // together.
            const microseconds stamp(currentTimeUs());
            m_lastRcvTime = clockText();
            m_lastRcvHex = serialHex(frame);
            m_alignedBuf += frame;
            m_timeStamps.append(stamp);
        },
        [](const QByteArray &frame) {
            qCWarning(lcConnections).noquote() << "[原始接收数据] 校验未通过" << serialHex(frame);
        });
    m_rcvBuf.resize(0); // a trailing partial frame is dropped
    // The next request waits for a handled reply, so a slow device stretches the period: with 1 ms
    // ticks, a reply complete after 2.5 ms is picked up at the third tick.
    sendRequest();
}

void SerialPortThreadWrapper::logLastFrames()
{
    if (!m_lastRcvHex.isEmpty())
        qCInfo(lcConnections).noquote() << "[原始接收数据]" << m_lastRcvTime << m_lastRcvHex;
    if (!m_lastSendHex.isEmpty())
        qCInfo(lcConnections).noquote() << "[原始发送数据]" << m_lastSendTime << m_lastSendHex;
}
