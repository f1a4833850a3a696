#pragma once

#include "IRunModeStrategy.h"
#include "MotorOper.h"

// A joint operation object as the run-mode strategies read it: its parameter cache. The EtherCAT
// texts are empty because the operation object does not keep them.
class MotorOperParaSource : public IMotorParaSource
{
public:
    explicit MotorOperParaSource(const MotorOper &oper) : m_oper(oper) {}
    int getLocalParaById(uint16_t requestType, int &out) const override
    {
        return m_oper.getLocalParaById(requestType, out);
    }

private:
    const MotorOper &m_oper;
};
