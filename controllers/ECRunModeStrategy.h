#pragma once

#include "IRunModeStrategy.h"

// EtherCAT drives: the cyclic synchronous modes; model and versions prefer the texts the drive
// reported.
class ECRunModeStrategy : public IRunModeStrategy
{
public:
    int positionRunMode() const override { return kModeCsp; }
    int speedRunMode() const override { return kModeCss; }
    int currentRunMode() const override { return kModeCst; }
    bool readMotorInfo(const IMotorParaSource &oper, const IMotorModelCatalog &catalog,
                       MotorInfo &info) const override;
    QString readHardwareVersion(const IMotorParaSource &oper) const override;
    QString readSoftwareVersion(const IMotorParaSource &oper) const override;
};
