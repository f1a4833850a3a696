#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUdpSocket>

namespace zem::test {

// What the agent peer prints once it serves.
inline constexpr char kAgentPeerReady[] = "agent peer ready ";

// The port in the peer's output, or 0 when it does not say it serves.
inline int agentPeerPort(const QByteArray &output)
{
    const qsizetype at = output.indexOf(kAgentPeerReady);
    return at < 0 ? 0 : output.mid(at + qsizetype(sizeof kAgentPeerReady) - 1).trimmed().toInt();
}

// A loopback UDP port free at the moment, for this side's agent socket; 0 when none is.
inline int freeLoopbackUdpPort()
{
    QUdpSocket probe;
    return probe.bind(QHostAddress::LocalHost, 0) ? int(probe.localPort()) : 0;
}

// The other PC of the agent tests and benches (zem_agent_peer) as a child process: starts it with
// `args` and returns its agent server's port, or 0 when it did not come up.
inline int startAgentPeer(QProcess &peer, const QString &exe, const QStringList &args = {})
{
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(exe, args);
    if (!peer.waitForStarted(5000))
        return 0;
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains('\n') && waited.elapsed() < 10000 && peer.state() == QProcess::Running) {
        peer.waitForReadyRead(100);
        out += peer.readAllStandardOutput();
    }
    return agentPeerPort(out);
}

// Ends the peer as its operator would (its input closes), or kills it when it does not go.
inline void stopAgentPeer(QProcess &peer)
{
    if (peer.state() == QProcess::NotRunning)
        return;
    peer.closeWriteChannel();
    if (!peer.waitForFinished(5000)) {
        peer.kill();
        peer.waitForFinished(2000);
    }
}

} // namespace zem::test
