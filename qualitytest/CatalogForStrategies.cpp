/*
 * Answers the strategies' model lookups from MotorModelCatalog and converts its records to their
 * row type. It holds no state: the lookups by actuator type id have the table built for each call.
 */
#include "CatalogForStrategies.h"

#include "MotorModelCatalog.h"

namespace {

MotorModelSpecRow toRow(const MotorModelSpec &modelRow)
{
    return {modelRow.modelCode, modelRow.minCurrent, modelRow.maxCurrent, modelRow.ratedSpeed};
}

} // namespace

MotorModelSpecRow CatalogForStrategies::findModelSpec(int actuatorTypeId, int ratio) const
{
    return toRow(MotorModelCatalog::findModelSpec(actuatorTypeId, ratio, MotorModelCatalog::buildModelSpecTable()));
}

MotorModelSpecRow CatalogForStrategies::findActuatorTypeById(int actuatorTypeId) const
{
    const ActuatorTypeInfo info =
        MotorModelCatalog::findActuatorTypeById(actuatorTypeId, MotorModelCatalog::buildActuatorTypeTable());
    // The row carries only the base model code and the rated speed; both current limits are 0
    // here.
    return {info.baseModelCode, 0, 0, info.ratedSpeed};
}

int CatalogForStrategies::getActuatorTypeId(const QString &modelText) const
{
    return MotorModelCatalog::getActuatorTypeId(modelText);
}

MotorModelSpecRow CatalogForStrategies::getModelSpec(const QString &modelText, int ratio) const
{
    return toRow(MotorModelCatalog::getModelSpec(modelText, ratio));
}
