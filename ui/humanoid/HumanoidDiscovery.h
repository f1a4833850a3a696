#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <vector>

class GamepadListener;
class QTimer;
class QWebSocket;

// Finds the humanoid's JSON bridge server: every host 1..255 of each local Wi-Fi /24 network is
// probed on one port, a few probes a tick, each given a short time to open. The first probe that
// opens is reported (sigFound) and every other probe is closed unheard; a scan whose probes all
// timed out unheard reports sigScanComplete once the last of them has. It holds no link itself:
// the page opens its own socket on the address found. GUI thread only.
class HumanoidDiscovery : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *gamepad READ gamepad WRITE setGamepad NOTIFY gamepadChanged)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(int parallelCount READ parallelCount WRITE setParallelCount NOTIFY parallelCountChanged)
    Q_PROPERTY(int probeTimeoutMs READ probeTimeoutMs WRITE setProbeTimeoutMs NOTIFY probeTimeoutMsChanged)
    // From the first tick of a scan until it stops: found, stopped, or its last probe unheard.
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QStringList candidates READ candidates NOTIFY candidatesChanged)
    // The addresses of the probes still in flight.
    Q_PROPERTY(QStringList probes READ probes NOTIFY probesChanged)
public:
    static constexpr int kDefaultPort = 9090;
    static constexpr int kTickMs = 50;
    static constexpr int kParallelCount = 5;
    static constexpr int kProbeTimeoutMs = 300;

    explicit HumanoidDiscovery(QObject *parent = nullptr, int tickMs = kTickMs);
    ~HumanoidDiscovery() override;

    QObject *gamepad() const;
    void setGamepad(QObject *gamepad);
    int port() const { return m_port; }
    void setPort(int port);
    int parallelCount() const { return m_parallel; }
    void setParallelCount(int count);
    int probeTimeoutMs() const { return m_probeTimeoutMs; }
    void setProbeTimeoutMs(int ms);
    bool running() const { return m_running; }
    QStringList candidates() const { return m_candidates; }
    QStringList probes() const;

    // The candidate addresses "ws://a.b.c.h:port/" for h = 1..255 of each local /24, once each.
    Q_INVOKABLE QStringList generateLocalIPs() const;
    static QStringList candidatesFor(const QStringList &localAddresses, int port);
    // Starts a scan over fresh candidates from the first; a scan already running starts over.
    Q_INVOKABLE void start();
    // Stops the scan and closes every probe; nothing more is reported until the next start.
    Q_INVOKABLE void stop();
    // Starts one probe on a candidate address.
    Q_INVOKABLE void attemptConnect(const QString &address);

signals:
    void gamepadChanged();
    void portChanged();
    void parallelCountChanged();
    void probeTimeoutMsChanged();
    void runningChanged();
    void candidatesChanged();
    void probesChanged();
    void sigFound(const QUrl &url);
    void sigScanComplete();

private:
    struct Probe {
        QWebSocket *socket; // child of this object
        QTimer *timer;      // child of the socket
    };
    void tick();
    void finishIfUnheard();
    void setRunning(bool running);
    void dropProbe(QWebSocket *socket);
    void dropProbes();

    QPointer<GamepadListener> m_gamepad;
    QTimer *m_tick; // child
    int m_port = kDefaultPort;
    int m_parallel = kParallelCount;
    int m_probeTimeoutMs = kProbeTimeoutMs;
    bool m_running = false;
    // Set by the first probe that opens; cleared by start(): later openings change nothing.
    bool m_found = false;
    int m_next = 0;
    QStringList m_candidates;
    std::vector<Probe> m_probes;
};
