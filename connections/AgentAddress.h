#pragma once

#include "MasterConnPara.h"

#include <QString>

// Fills the agent block's two addresses and two ports, the one road every agent connection and
// search takes into the record. Nothing is cut: an address longer than its field less the NUL,
// with a character outside Latin-1, or a port outside 0 to 65535 is refused, the block left as it
// was. An empty address is kept empty. Gives the refusal in words, empty when the block is filled.
QString fillAgentAddress(AgentConnPara &agent, const QString &localIp, const QString &targetIp, int targetPort,
                         int localPort);

// A zeroed connection record of an agent link (connection type 6, agent flag set) with its
// addresses and ports filled by fillAgentAddress; gives its refusal, the record then zeroed.
QString startAgentRecord(MasterConnPara &para, const QString &localIp, const QString &targetIp, int targetPort,
                         int localPort);
