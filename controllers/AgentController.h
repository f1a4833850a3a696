#pragma once

#include "MotorController.h"

// The joint-module controller of an agent link: it sends each command record whole, as an
// agent data request, to the agent server whose own controller executes it, and hands every
// whole 77-byte result record that comes back to the query callback under its own id.
// GUI thread only.
class AgentController : public MotorController
{
    Q_OBJECT

public:
    explicit AgentController(int ctrlId = -1);

    int executeCmd(const void *cmd) override;
    int procPeerMsg(const ConnRcvMsg &msg) override;

    // Lets the agent link key its tables by this layer's controller ids.
    static void registerControllerIds();
    // The agent data request that carries `size` record bytes over the link of ctrlId.
    static CtrlMsg dataRequest(int ctrlId, const void *record, int size);

protected:
    // The records the operation object sends for the joint's live values, each as a data
    // request: the far controller answers each reading with a result record.
    int sendLiveQuery() override;
    // A parameter answer is a data indication holding one result record of a parameter group.
    static bool readRelayedAnswer(const CtrlMsg &msg, ParamAnswer &answer);
    AnswerReader answerReader() const override { return &AgentController::readRelayedAnswer; }

private:
    int sendRecord(const MotorCtrlCmd &record);
};
