#pragma once

#include <QString>
#include <cstdint>

// What the run-mode strategies read of a joint's device object (the joint operation object
// implements it): cached parameter values by request type, and the texts an EtherCAT drive reports.
class IMotorParaSource
{
public:
    virtual ~IMotorParaSource() = default;
    // 0 with `out` set when a value has been received for the request type, else -1.
    virtual int getLocalParaById(uint16_t requestType, int &out) const = 0;
    virtual QString ecatMotorTypeText() const { return {}; }
    virtual QString ecatHardwareVersionText() const { return {}; }
    virtual QString ecatSoftwareVersionText() const { return {}; }
};

struct MotorModelSpecRow {
    QString modelCode;
    int minCurrent = 0;
    int maxCurrent = 0;
    int ratedSpeed = 0;
};

// The joint-module model catalogue as the strategies look models up in it. Lookups never fail:
// an unknown model gives the catalogue's fallback row (model code "Unknown").
class IMotorModelCatalog
{
public:
    virtual ~IMotorModelCatalog() = default;
    virtual MotorModelSpecRow findModelSpec(int actuatorTypeId, int ratio) const = 0;
    // Base model code (without ratio) and rated speed; the currents are 0.
    virtual MotorModelSpecRow findActuatorTypeById(int actuatorTypeId) const = 0;
    // -1 for a text the catalogue does not know.
    virtual int getActuatorTypeId(const QString &modelText) const = 0;
    virtual MotorModelSpecRow getModelSpec(const QString &modelText, int ratio) const = 0;
};

// What readMotorInfo fills for the quality test.
struct MotorInfo {
    QString modelCode;
    int minCurrent = 0; // mA
    int maxCurrent = 0; // mA
    int ratedSpeed = 0; // rpm
    int reduceRatio = 0;
};

// The run modes and model reads of one bus protocol, for the automatic quality test. Plain
// objects; the test object owns the one it uses.
class IRunModeStrategy
{
public:
    virtual ~IRunModeStrategy() = default;

    virtual int positionRunMode() const = 0;
    virtual int speedRunMode() const = 0;
    virtual int currentRunMode() const = 0;
    int stopRunMode() const { return kModeStop; }
    void init(int variant, int second)
    {
        m_variant = variant;
        m_second = second;
    }
    virtual bool readMotorInfo(const IMotorParaSource &oper, const IMotorModelCatalog &catalog,
                               MotorInfo &info) const;
    virtual QString readHardwareVersion(const IMotorParaSource &oper) const;
    virtual QString readSoftwareVersion(const IMotorParaSource &oper) const;

    int variant() const { return m_variant; }
    int second() const { return m_second; }

    // Request types the strategies read.
    static constexpr uint16_t kGetHardwareVersion = 33;
    static constexpr uint16_t kGetMotorModel = 34;
    static constexpr uint16_t kGetSoftwareVersion = 58;
    static constexpr uint16_t kGetReducRatio = 63;
    static constexpr int kModeCurrent = 1500, kModeSpeed = 1501, kModePosition = 1502, kModeStop = 1505,
                         kModeProfilePosition = 1506, kModeProfileSpeed = 1507, kModeProfileTorque = 1508,
                         kModeCsp = 1510, kModeCss = 1511, kModeCst = 1512;

protected:
    static QString versionText(const IMotorParaSource &oper, uint16_t requestType);

private:
    int m_variant = 0;
    int m_second = 0;
};
