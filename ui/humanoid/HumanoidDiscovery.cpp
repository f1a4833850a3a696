/*
 * Scans local networks for a listening WebSocket by opening short-lived connections in parallel.
 * start() builds the candidate list, then the repeating m_tick timer hands out addresses from
 * m_next through attemptConnect(). A probe ends by opening, by timing out or by being dropped from
 * outside, and all three go through dropProbe(), which keeps m_probes equal to the sockets still
 * waiting. m_found decides whether an opening counts, and finishIfUnheard() decides when silence
 * is final.
 */
#include "HumanoidDiscovery.h"

#include "GamepadListener.h"
#include "UiLog.h"

#include <QSet>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>

HumanoidDiscovery::HumanoidDiscovery(QObject *parent, int tickMs)
    : QObject(parent)
    , m_tick(new QTimer(this))
{
    m_tick->setInterval(tickMs);
    connect(m_tick, &QTimer::timeout, this, &HumanoidDiscovery::tick);
}

// Drops the probes while m_probes still exists: the base destructor, which deletes child sockets,
// runs after it is gone.
HumanoidDiscovery::~HumanoidDiscovery()
{
    m_tick->stop();
    dropProbes();
}

QObject *HumanoidDiscovery::gamepad() const { return m_gamepad; }

void HumanoidDiscovery::setGamepad(QObject *gamepad)
{
    auto *listener = qobject_cast<GamepadListener *>(gamepad);
    if (listener == m_gamepad)
        return;
    m_gamepad = listener;
    emit gamepadChanged();
}

void HumanoidDiscovery::setPort(int port)
{
    if (port == m_port)
        return;
    m_port = port;
    emit portChanged();
}

void HumanoidDiscovery::setParallelCount(int count)
{
    if (count == m_parallel)
        return;
    m_parallel = count;
    emit parallelCountChanged();
}

void HumanoidDiscovery::setProbeTimeoutMs(int ms)
{
    if (ms == m_probeTimeoutMs)
        return;
    m_probeTimeoutMs = ms;
    emit probeTimeoutMsChanged();
}

QStringList HumanoidDiscovery::probes() const
{
    QStringList out;
    for (const Probe &p : m_probes)
        out.append(p.socket->requestUrl().toString());
    return out;
}

QStringList HumanoidDiscovery::candidatesFor(const QStringList &localAddresses, int port)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString &address : localAddresses) {
        const QStringList parts = address.split(QLatin1Char('.'));
        if (parts.size() != 4)
            continue;
        const QString net = parts.mid(0, 3).join(QLatin1Char('.'));
        if (seen.contains(net))
            continue;
        seen.insert(net);
        for (int host = 1; host <= 255; ++host)
            out.append(QStringLiteral("ws://%1.%2:%3/").arg(net).arg(host).arg(port));
    }
    return out;
}

QStringList HumanoidDiscovery::generateLocalIPs() const
{
    const QStringList addresses = m_gamepad ? m_gamepad->filterWiFiIPAddresses() : QStringList();
    if (addresses.isEmpty())
        qCInfo(lcUi) << "没有找到有效的本地 IP 地址";
    return candidatesFor(addresses, m_port);
}

void HumanoidDiscovery::start()
{
    dropProbes();
    m_found = false;
    m_candidates = generateLocalIPs();
    emit candidatesChanged();
    m_next = 0;
    m_tick->start();
}

void HumanoidDiscovery::stop()
{
    m_tick->stop();
    m_found = true;
    setRunning(false);
    dropProbes();
}

// With the defaults, one network's 255 candidates leave in 51 ticks of five; the 52nd finds the
// list used up. The timer must stop before finishIfUnheard(), which returns while it is active.
void HumanoidDiscovery::tick()
{
    setRunning(true);
    for (int i = 0; i < m_parallel; ++i) {
        if (m_next >= m_candidates.size()) {
            m_tick->stop();
            finishIfUnheard();
            return;
        }
        attemptConnect(m_candidates.at(m_next++));
    }
}

void HumanoidDiscovery::finishIfUnheard()
{
    // The last probes may still open: the scan is over only when none is left.
    if (!m_running || m_found || m_tick->isActive() || m_next < m_candidates.size() || !m_probes.empty())
        return;
    setRunning(false);
    emit sigScanComplete();
}

void HumanoidDiscovery::attemptConnect(const QString &address)
{
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, socket] {
        dropProbe(socket);
        finishIfUnheard();
    });
    connect(socket, &QWebSocket::connected, this, [this, socket] {
        const QUrl url = socket->requestUrl();
        dropProbe(socket);
        if (m_found)
            return;
        // Set before the other probes are dropped, and sigFound comes last, so a listener sees an
        // idle object and may call start() again.
        m_found = true;
        m_tick->stop();
        setRunning(false);
        dropProbes();
        emit sigFound(url);
    });
    m_probes.push_back({socket, timer});
    emit probesChanged();
    socket->open(QUrl(address, QUrl::TolerantMode));
    timer->start(m_probeTimeoutMs);
}

void HumanoidDiscovery::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged();
}

// Erasing the entry makes a second call for the same socket do nothing. Stopping the timer and
// disconnecting the socket keep abort() from calling back into this object, and deleteLater() is
// needed because the caller may be a handler of that very socket. The timer, its child, goes with
// it.
void HumanoidDiscovery::dropProbe(QWebSocket *socket)
{
    const auto it = std::find_if(m_probes.begin(), m_probes.end(), [socket](const Probe &p) { return p.socket == socket; });
    if (it == m_probes.end())
        return;
    it->timer->stop();
    m_probes.erase(it);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit probesChanged();
}

void HumanoidDiscovery::dropProbes()
{
    while (!m_probes.empty())
        dropProbe(m_probes.back().socket);
}
