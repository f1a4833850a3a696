#pragma once

#include "HandController.h"

// The hand controller of an agent link: each 16-byte command record goes whole, as an agent data
// request, to the agent server whose own hand controller executes it; every whole 20-byte result
// record that comes back reaches the query callback under this controller's id. GUI thread only.
class AgentHandController : public HandController
{
    Q_OBJECT

public:
    explicit AgentHandController(int ctrlId = -1);

    int executeCmd(const void *cmd) override;
    int procPeerMsg(const ConnRcvMsg &msg) override;
};
