#pragma once

#include "IRunModeStrategy.h"

// The model catalogue as the run-mode strategies look models up in it.
class CatalogForStrategies : public IMotorModelCatalog
{
public:
    MotorModelSpecRow findModelSpec(int actuatorTypeId, int ratio) const override;
    MotorModelSpecRow findActuatorTypeById(int actuatorTypeId) const override;
    int getActuatorTypeId(const QString &modelText) const override;
    MotorModelSpecRow getModelSpec(const QString &modelText, int ratio) const override;
};
