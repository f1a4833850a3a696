/*
 * Reads motor data and versions from the texts an EtherCAT drive reported, falling back to numeric
 * parameters or the base class when a text is empty.
 */
#include "ECRunModeStrategy.h"

bool ECRunModeStrategy::readMotorInfo(const IMotorParaSource &oper, const IMotorModelCatalog &catalog,
                                      MotorInfo &info) const
{
    const QString text = oper.ecatMotorTypeText();
    if (!text.isEmpty()) {
        // Stands as the ratio if the read below leaves it untouched, since its status is not
        // checked here.
        int ratio = 101;
        oper.getLocalParaById(kGetReducRatio, ratio);
        info.modelCode = text;
        info.reduceRatio = ratio;
        // A model the catalog has no type id for gets these fixed limits instead of a catalog row.
        if (catalog.getActuatorTypeId(text) < 0) {
            info.minCurrent = 500;
            info.maxCurrent = 1400;
            info.ratedSpeed = 3000;
        } else {
            const MotorModelSpecRow row = catalog.getModelSpec(text, ratio);
            info.minCurrent = row.minCurrent;
            info.maxCurrent = row.maxCurrent;
            info.ratedSpeed = row.ratedSpeed;
            // An "Unknown" row still supplies the limits, but the drive's own text stays as the
            // model code.
            if (row.modelCode != QLatin1String("Unknown"))
                info.modelCode = row.modelCode;
        }
        return true;
    }
    int model = 0;
    int ratio = 0;
    const bool haveModel = oper.getLocalParaById(kGetMotorModel, model) == 0;
    const bool haveRatio = oper.getLocalParaById(kGetReducRatio, ratio) == 0;
    // The code is the second-lowest byte in decimal: 0x1234 gives "18".
    info.modelCode = haveModel ? QString::number((model >> 8) & 0xFF) : QString();
    info.reduceRatio = haveRatio ? ratio : 0;
    info.minCurrent = info.maxCurrent = info.ratedSpeed = 0;
    // info is filled in even when this returns false, with an empty code or a ratio of 0 for what
    // could not be read.
    return haveModel && haveRatio;
}

QString ECRunModeStrategy::readHardwareVersion(const IMotorParaSource &oper) const
{
    const QString text = oper.ecatHardwareVersionText();
    return text.isEmpty() ? IRunModeStrategy::readHardwareVersion(oper) : text;
}

QString ECRunModeStrategy::readSoftwareVersion(const IMotorParaSource &oper) const
{
    const QString text = oper.ecatSoftwareVersionText();
    return text.isEmpty() ? IRunModeStrategy::readSoftwareVersion(oper) : text;
}
