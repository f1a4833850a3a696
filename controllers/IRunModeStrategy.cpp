/*
 * Default version and model reads shared by the run-mode strategies. They work from parameter
 * values the joint has already received and send no request themselves.
 */
#include "IRunModeStrategy.h"

QString IRunModeStrategy::versionText(const IMotorParaSource &oper, uint16_t requestType)
{
    int value = 0;
    if (oper.getLocalParaById(requestType, value) != 0)
        return {};
    // The unsigned cast avoids a minus sign when the top bit is set; 0x1A2B gives "00001a2b".
    return QStringLiteral("%1").arg(static_cast<uint32_t>(value), 8, 16, QChar('0'));
}

QString IRunModeStrategy::readHardwareVersion(const IMotorParaSource &oper) const
{
    return versionText(oper, kGetHardwareVersion);
}

QString IRunModeStrategy::readSoftwareVersion(const IMotorParaSource &oper) const
{
    return versionText(oper, kGetSoftwareVersion);
}

bool IRunModeStrategy::readMotorInfo(const IMotorParaSource &oper, const IMotorModelCatalog &catalog,
                                     MotorInfo &info) const
{
    int model = 0;
    int ratio = 0;
    // Both values are needed; otherwise info is left untouched.
    if (oper.getLocalParaById(kGetMotorModel, model) != 0 || oper.getLocalParaById(kGetReducRatio, ratio) != 0)
        return false;
    // A model of 0x01000500 gives type id 5 and, since its top byte is not 0, the "-B" suffix.
    const int typeId = (model >> 8) & 0xFF;
    const bool bVariant = ((model >> 24) & 0xFF) != 0;
    // Ratio -1 selects the lookup by type alone, which has no current limits.
    if (ratio == -1) {
        const MotorModelSpecRow row = catalog.findActuatorTypeById(typeId);
        info.modelCode = row.modelCode;
        info.ratedSpeed = row.ratedSpeed;
        info.minCurrent = info.maxCurrent = 0;
    } else {
        const MotorModelSpecRow row = catalog.findModelSpec(typeId, ratio);
        info.modelCode = row.modelCode;
        info.minCurrent = row.minCurrent;
        info.maxCurrent = row.maxCurrent;
        info.ratedSpeed = row.ratedSpeed;
    }
    if (bVariant)
        info.modelCode += QStringLiteral("-B");
    info.reduceRatio = ratio;
    return true;
}
