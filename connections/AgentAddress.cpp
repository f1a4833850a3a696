/*
 * Checks an agent link's addresses and ports and writes them into fixed-size record fields. All
 * four checks run before the first write, which is what keeps a refused block untouched.
 * startAgentRecord zeroes the record first and marks it as an agent link only once the fill has
 * succeeded.
 */
#include "AgentAddress.h"

#include <cstring>
#include <limits>

namespace {

QString addressRefusal(const char *what, const QString &address, size_t fieldBytes)
{
    for (const QChar c : address) {
        // An embedded NUL is refused as well, since the stored text would end at it.
        if (c.unicode() > 0xFF || c.unicode() == 0)
            return QStringLiteral("%1 address \"%2\" holds characters outside Latin-1").arg(what, address);
    }
    // One byte is kept for the NUL: a 16-byte field takes 15 characters and refuses 16.
    if (size_t(address.size()) >= fieldBytes) {
        return QStringLiteral("%1 address \"%2\" is longer than the %3 bytes its field holds")
            .arg(what, address)
            .arg(fieldBytes - 1);
    }
    return {};
}

QString portRefusal(const char *what, int port)
{
    if (port < 0 || port > std::numeric_limits<uint16_t>::max())
        return QStringLiteral("%1 port %2 is outside 0 to 65535").arg(what).arg(port);
    return {};
}

void store(char (&field)[16], const QString &address)
{
    // Relies on addressRefusal having passed: the copy has no bound of its own, and each Latin-1
    // character becomes one byte, so the checked length is the byte count. The zeroing supplies
    // the terminator.
    const QByteArray bytes = address.toLatin1();
    std::memset(field, 0, sizeof field);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

} // namespace

QString fillAgentAddress(AgentConnPara &agent, const QString &localIp, const QString &targetIp, int targetPort,
                         int localPort)
{
    // With several faults the first in this order is reported.
    for (const QString &refusal : {addressRefusal("target", targetIp, sizeof agent.targetIp),
                                   addressRefusal("local", localIp, sizeof agent.localIp),
                                   portRefusal("target", targetPort), portRefusal("local", localPort)}) {
        if (!refusal.isEmpty())
            return refusal;
    }
    store(agent.targetIp, targetIp);
    store(agent.localIp, localIp);
    agent.tarPort = uint16_t(targetPort);
    agent.localPort = uint16_t(localPort);
    return {};
}

QString startAgentRecord(MasterConnPara &para, const QString &localIp, const QString &targetIp, int targetPort,
                         int localPort)
{
    std::memset(&para, 0, sizeof para);
    const QString refusal = fillAgentAddress(para.agent, localIp, targetIp, targetPort, localPort);
    if (refusal.isEmpty()) {
        para.connType = 6;
        para.isAgent = 1;
    }
    return refusal;
}
