#pragma once

#include "MasterController.h"
#include "MotorCmdType.h"
#include "coders/PtFrameCodec.h"

#include <functional>
#include <memory>

using MotorQueryCallback = int (*)(MotorQueryResult *result);

// A parameter's value as the joint answered it, by the parameter's (group, index).
struct ParamAnswer {
    uint8_t group = 0;
    uint8_t index = 0;
    int32_t value = 0;
};

// The joint-module controller of the module's own CAN protocol (protocol type 0). It turns
// MotorCtrlCmd records into frames through its coder and decoded replies into MotorQueryResults
// for the query callback. GUI thread only.
class MotorController : public MasterController
{
    Q_OBJECT

public:
    explicit MotorController(int ctrlId = -1);

    int executeCmd(const void *cmd) override;
    // Whether the link's wire table carries the query of parameter (group, index).
    virtual bool carriesQuery(uint8_t group, uint8_t index) const;

    void setQueryCallback(MotorQueryCallback callback) { m_queryCallback = callback; }
    MotorQueryCallback queryCallback() const { return m_queryCallback; }

    // While armed, received frames are passed up unchanged as MOTOR_RSP_RAW_FRAME results: on a
    // CAN connection only those whose first byte is 0x50, 0x51 or 0xB2, on other connections all.
    void setRawCapture(bool armed) { m_rawCapture = armed; }
    bool rawCapture() const { return m_rawCapture; }

    // The joint's live query (what sendLiveQuery sends) on a link of its connection that sends
    // and hears without the GUI thread: each parameter answer heard there goes to `sink`, on the
    // thread that hears it. Null while not connected or where the connection has no such link.
    using ParamAnswerSink = std::function<void(const ParamAnswer &answer)>;
    std::unique_ptr<LiveLink> openLiveLink(ParamAnswerSink sink);

    // The PT scaling used for PT frames; replaced by the defaults when implausible at use.
    const PtScaling &ptScaling() const { return m_ptScaling; }
    // The scaling PT frames are packed with now: the stored one, or the defaults.
    PtScaling heldPtScaling() const;

protected:
    // The parameter answer a decoded message carries, by protocol; false for other messages.
    // Pure functions: a live link calls them on its own thread.
    using AnswerReader = bool (*)(const CtrlMsg &msg, ParamAnswer &answer);
    static bool readParamAnswer(const CtrlMsg &msg, ParamAnswer &answer);
    virtual AnswerReader answerReader() const { return &MotorController::readParamAnswer; }

    void handlePeerMsg(const ConnRcvMsg &raw, const CtrlMsg &msg) override;
    bool inspectPeerMsg(const ConnRcvMsg &raw) override;

    // Protocol-specific halves of executeCmd; the base dispatch handles the common types.
    virtual int sendControl(const MotorCtrlCmd &cmd);
    virtual int sendParaWrite(uint8_t group, uint8_t index, int32_t value);
    virtual int sendRunMode(const MotorCtrlCmd &cmd);
    virtual int sendLiveQuery();
    virtual int sendFileDownload(const MotorCtrlCmd &cmd);
    virtual int sendPtConfig(const MotorCtrlCmd &cmd);
    virtual int sendQuery(uint8_t group, uint8_t index);
    int sendPtData(const MotorCtrlCmd &cmd);
    // The coder's message type that carries a packed PT control frame.
    virtual uint32_t ptControlType() const;

    void report(MotorQueryResult &result);
    void reportValue(uint8_t cmdType, uint8_t subType, int32_t value);
    void reportPtStatus(uint32_t canId, const QByteArray &frame);
    void applyPtConfig(const MotorPtCmd &pt);
    static PtScaling scalingOfSet(const MotorPtCmd &pt);
    // What of a PT set the stored scaling takes on the module's own protocol, where the set is
    // not written to the module: all but the current limits (zeros keep the stored ones).
    static MotorPtCmd keptByOwnModule(MotorPtCmd pt);
    void notePtScalingWrite(uint8_t group, uint8_t index, int32_t bits);

private:
    int sendJoint(uint32_t type, const uint8_t *fields, int len, uint8_t head = kCanHeadNormal);

    MotorQueryCallback m_queryCallback = nullptr;
    bool m_rawCapture = false;
    PtScaling m_ptScaling;
};
