#pragma once

#include <QMap>
#include <QPair>
#include <QString>

// One row of the joint-module model table: the full model code and the acceptance standards.
struct MotorModelSpec {
    QString modelCode;
    int minCurrent = 0; // mA, lower bound of the acceptable minimum start current
    int maxCurrent = 0; // mA, upper bound
    int ratedSpeed = 0; // rpm
};

// One row of the actuator-type table: the model code without ratio.
struct ActuatorTypeInfo {
    QString baseModelCode;
    int ratedSpeed = 0;
};

using MotorModelSpecTable = QMap<QPair<int, int>, MotorModelSpec>; // (actuator type, ratio)
using ActuatorTypeTable = QMap<int, ActuatorTypeInfo>;

// The built-in catalogue of the maker's joint-module models: pure functions over two constant
// tables. Lookups never fail; a miss gives a fallback whose model code is "Unknown". Reentrant.
namespace MotorModelCatalog {

MotorModelSpecTable buildModelSpecTable();
ActuatorTypeTable buildActuatorTypeTable();
MotorModelSpec findModelSpec(int actuatorTypeId, int ratio, const MotorModelSpecTable &table);
ActuatorTypeInfo findActuatorTypeById(int actuatorTypeId, const ActuatorTypeTable &table);
int getActuatorTypeId(const QString &baseModelCode);
MotorModelSpec getModelSpec(const QString &baseModelCode, int ratio);
// "60_70" for "KPL-WJ60-70-PRO-101-B"; empty without the size pattern.
QString parseModelKey(const QString &model);
MotorModelSpec findModelSpecByPair(const QString &firstSegment, const QString &secondSegment, int ratio);

MotorModelSpec unknownSpec();

} // namespace MotorModelCatalog
