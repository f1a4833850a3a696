#pragma once

#include "MotorController.h"

// The joint-module controller of CANopen drives (protocol type 1) and, with the EtherCAT coder,
// of EtherCAT drives (2 and 3): the same command records become expedited SDO transfers of the
// objects in CanOpenObjectTable, run modes the CiA 402 sequence of mode, target and controlword.
// A command that needs several objects sends them in order and stops at the first failure.
class MotorCanOpenCtrller : public MotorController
{
    Q_OBJECT

public:
    explicit MotorCanOpenCtrller(int ctrlId = -1);

    bool carriesQuery(uint8_t group, uint8_t index) const override;

protected:
    int sendControl(const MotorCtrlCmd &cmd) override;
    int sendParaWrite(uint8_t group, uint8_t index, int32_t value) override;
    int sendRunMode(const MotorCtrlCmd &cmd) override;
    int sendLiveQuery() override;
    int sendFileDownload(const MotorCtrlCmd &cmd) override;
    int sendPtConfig(const MotorCtrlCmd &cmd) override;
    int sendQuery(uint8_t group, uint8_t index) override;
    uint32_t ptControlType() const override;
    uint8_t receiveHead(uint32_t id) const override;
    void handlePeerMsg(const ConnRcvMsg &raw, const CtrlMsg &msg) override;
    AnswerReader answerReader() const override { return &MotorCanOpenCtrller::readObjectAnswer; }
    // An uploaded object that carries a parameter; confirmed writes and aborts carry none.
    static bool readObjectAnswer(const CtrlMsg &msg, ParamAnswer &answer);

private:
    int writeObject(uint16_t index, uint8_t sub, int32_t value);
    int readObject(uint16_t index, uint8_t sub);
    int writeParam(uint8_t group, uint8_t index, int32_t value);
    int enterMode(int8_t mode, uint16_t targetIndex, int32_t target, uint16_t controlWord);
};
