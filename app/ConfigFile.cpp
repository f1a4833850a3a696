/*
 * Keeps the application's settings in an INI file through QSettings, or in the map m_memory when
 * that file must not be touched. The constructor decides between the two, then fills in every
 * missing key from the default table. All reads and updates go through value() and setValue(),
 * which pick the store by whether m_settings is null. Saving goes through sync(): the constructor
 * and destructor call it directly, and eventFilter() sends QSettings' own deferred save there. An
 * empty m_fileName always goes with a null m_settings and means that nothing is saved.
 */
#include "ConfigFile.h"
#include "AppLog.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// The key is a plain literal that the constructor converts with fromLatin1(), so keys in the table
// must stay within Latin-1.
struct DefaultKey
{
    const char *key;
    QVariant value;
};

// Every known key with its default, in the order in which construction checks them.
const QList<DefaultKey> &defaultKeys()
{
    // Built on the first call, so the variants exist whenever the constructor asks for them. A
    // default is used only when its key is absent. Numbers reach the INI file in decimal: 0x328000
    // is written as 3309568. "AgentServer/AllowedClients" is not in the table, so that key appears
    // in the file only after its first update.
    static const QList<DefaultKey> keys = {
        {"Config/Language", 0},
        {"Config/Filter", 1},
        {"Config/Wizard", 1},
        {"Config/Theme", 0},
        {"ImageQualitySetting/AntiQuality", 0},
        {"ImageQualitySetting/AntiMode", 0},
        {"ImageQualitySetting/GridVisible", 1},
        {"Mode/CanCurrent", 0},
        {"Mode/CanSpeed", 0},
        {"Mode/CanPosition", 0},
        {"Mode/CanPositionOut", 0},
        {"Mode/CanPositionSpeed", 1000},
        {"Mode/CanTorque", 0},
        {"Mode/CanopenCurrent", 0},
        {"Mode/CanopenSpeed", 0},
        {"Mode/CanopenPosition", 0},
        {"Mode/CanopenPositionSpeed", 2000},
        {"Config/Freq", 3000},
        {"PDO/Number", QStringLiteral("3")},
        {"PDO/Configs", QStringLiteral("4,0x1800;1,0x0;2,0x01;1,0x0;2,0x0;1,0x01")},
        {"PDO/Parameters", QStringLiteral("4,0x60400010;4,0x60600008;4,0x607a0020")},
        {"PDO/Data", QStringLiteral("1f 00 08 00 0f 00 00")},
        {"SWING/StartPosition", 0},
        {"SWING/EndPosition", 0x328000},
        {"Config/Restting", 15},
        {"Config/ErrorRange", 50},
        {"Setting/SearchIDRange", 32},
        {"Setting/DisplayName", true},
        {"Setting/DisplaySubtype", false},
        {"Setting/DisplayCommu", false},
        {"Setting/DisplayAngle", true},
        {"Setting/DisplayAngleLimit", false},
        {"Setting/DisplaySpeedLimit", false},
        {"Setting/DisplayReduceRatio", false},
        {"Setting/DisplayTemperature", false},
        {"Setting/DisplayPosition", false},
        {"Setting/DisplayRotation", false},
        {"Setting/AngelUnit", 0},
        {"Setting/SpeedUnit", 0},
        {"Camera/OrbitCamera", false},
    };
    return keys;
}

// The position here is the index in the lists of readModeParam() and updateModeParam(): index 4 is
// "Mode/CanPositionSpeed", index 9 "Mode/CanopenPositionSpeed". Reordering or inserting a key
// shifts the values for every caller of the two.
const char *const modeKeys[] = {
    "Mode/CanCurrent",        "Mode/CanSpeed",         "Mode/CanPosition",
    "Mode/CanPositionOut",    "Mode/CanPositionSpeed", "Mode/CanTorque",
    "Mode/CanopenCurrent",    "Mode/CanopenSpeed",     "Mode/CanopenPosition",
    "Mode/CanopenPositionSpeed",
};
constexpr int modeKeyCount = int(std::size(modeKeys));

// The answer of getVersion() for a text with fewer than three dot-separated parts.
const QString builtInVersion = QStringLiteral("2.1.8");

} // namespace

// The path is made absolute once, so a later change of the working directory does not move the
// file. A missing file is no problem: QSettings starts empty and the first sync() below creates it
// with the defaults.
ConfigFile::ConfigFile(const QString &fileName, QObject *parent)
    : QObject(parent)
    , m_fileName(QDir::current().absoluteFilePath(fileName))
{
    const QFileInfo info(m_fileName);
    bool keepFileUntouched = false;
    if (info.exists()) {
        QFile probe(m_fileName);
        // Something other than a file, such as a directory of that name, counts as unreadable too.
        // The open is only a test; probe closes again at the end of this block, before QSettings
        // is created.
        if (!info.isFile() || !probe.open(QIODevice::ReadOnly)) {
            qCWarning(lcApp).noquote() << "ConfigFile: cannot read" << m_fileName
                                 << "- using the defaults; settings are not saved in this run";
            m_loadProblem = LoadProblem::Unreadable;
            keepFileUntouched = true;
        } else if (info.size() > kMaxFileBytes) {
            // The limit itself is still accepted: 262144 bytes are read, 262145 are not.
            qCWarning(lcApp).noquote() << "ConfigFile: not reading" << m_fileName << "of" << info.size()
                                 << "bytes, more than" << kMaxFileBytes
                                 << "- using the defaults; settings are not saved in this run";
            m_loadProblem = LoadProblem::TooLarge;
            // Kept because loadProblem() builds its text later and must not depend on the file
            // still having this size.
            m_problemFileSize = info.size();
            keepFileUntouched = true;
        }
    }

    if (!keepFileUntouched) {
        m_settings = new QSettings(m_fileName, QSettings::IniFormat, this);
        // Never rewrite the file in place: a crash or a full disk would truncate it.
        m_settings->setAtomicSyncRequired(true);
        // The settings parse the file on first access, and only then report a format error.
        (void)m_settings->allKeys();
        // Any status other than NoError lands here, so an access error at this point is handled
        // like a format error.
        if (m_settings->status() != QSettings::NoError) {
            qCWarning(lcApp).noquote() << "ConfigFile: cannot parse" << m_fileName
                                 << "- it is left as it is; using what could be read and the"
                                    " defaults, settings are not saved in this run";
            m_loadProblem = LoadProblem::Unparsable;
            keepFileUntouched = true;
        }
    }

    if (keepFileUntouched) {
        // Must be copied before m_fileName is cleared below, or loadProblem() would have no path
        // to show.
        m_problemFile = m_fileName;
        // The settings live in memory only; carry over what parsed. Not a QSettings without a
        // file name: that one still saves, into the working folder (a ".lock" and a flushed
        // temporary file at every save).
        if (m_settings) {
            // The values have to be copied while the QSettings still exists. Nothing has been set
            // on it so far, so deleting it has no pending change to write and the file stays as it
            // was.
            const QStringList keys = m_settings->allKeys();
            for (const QString &key : keys)
                m_memory.insert(key, m_settings->value(key));
            delete m_settings;
            m_settings = nullptr;
        }
        // The empty name makes sync() return before it touches m_settings, which is null from here
        // on.
        m_fileName.clear();
    }

    // A snapshot taken before any default is added; the keys in the default table are distinct, so
    // it need not be refreshed in the loop.
    const QStringList present = m_settings ? m_settings->allKeys() : m_memory.keys();
    bool added = false;
    for (const DefaultKey &entry : defaultKeys()) {
        const QString key = QString::fromLatin1(entry.key);
        // Only presence counts: a key with an empty or senseless value is kept. The comparison
        // respects case, so "config/freq" does not stand in for "Config/Freq".
        if (!present.contains(key, Qt::CaseSensitive)) {
            setValue(key, entry.value);
            added = true;
        }
    }
    // The complete file should exist before any QML reads it, not only after the first event.
    if (added && !m_fileName.isEmpty() && !sync()) {
        qCWarning(lcApp).noquote() << "ConfigFile: cannot write" << m_fileName
                             << "- settings are kept in memory for this run";
        // Unlike the other problems, this one keeps m_settings and m_fileName: reads and updates
        // still go through QSettings, filePath() still returns the path, and later sync() calls
        // try the file again.
        m_loadProblem = LoadProblem::Unwritable;
        m_problemFile = m_fileName;
    }
    // The settings' own deferred save goes through sync() too, so that every save keeps the mode.
    if (m_settings)
        m_settings->installEventFilter(this);
}

// Saves while m_settings is still alive, since QObject deletes its children only after this body.
// Left to the destructor of QSettings, the last save would bypass the mode handling in sync().
ConfigFile::~ConfigFile()
{
    sync();
}

bool ConfigFile::eventFilter(QObject *watched, QEvent *event)
{
    // QSettings posts this event to itself after a change. Returning true keeps it from also
    // running its own save, which would not restore the file's mode.
    if (watched == m_settings && event->type() == QEvent::UpdateRequest) {
        sync();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

ConfigFile *ConfigFile::instance()
{
    // Constructed at the first call, so the working directory at that moment decides which
    // "config.ini" is used. The object is static: callers must not delete it.
    static ConfigFile config;
    return &config;
}

QString ConfigFile::filePath() const
{
    return m_fileName;
}

// The text is translated at each call, from the problem and path that the constructor recorded.
QString ConfigFile::loadProblem() const
{
    switch (m_loadProblem) {
    case LoadProblem::None:
        return {};
    case LoadProblem::Unreadable:
        return tr("无法读取配置文件 %1：本次运行使用默认设置，设置的更改不会保存。").arg(m_problemFile);
    case LoadProblem::TooLarge:
        return tr("配置文件 %1 过大（%2 字节），未读取：本次运行使用默认设置，设置的更改不会保存。")
            .arg(m_problemFile)
            .arg(m_problemFileSize);
    case LoadProblem::Unparsable:
        return tr("配置文件 %1 格式有误，未改动：本次运行使用能读出的设置和默认设置，设置的更改不会保存。")
            .arg(m_problemFile);
    case LoadProblem::Unwritable:
        return tr("无法写入配置文件 %1：设置的更改只在本次运行有效。").arg(m_problemFile);
    }
    return {};
}

bool ConfigFile::sync()
{
    // Has to come before any use of m_settings, which is null whenever the name is empty.
    if (m_fileName.isEmpty())
        return false;
    // The save writes a new file and renames it over the old one, which would drop the user's
    // mode (a read-only file would come back writable).
    // The "User" flags describe this process's access, not the file's mode.
    static constexpr QFileDevice::Permissions userFlags = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    const auto modeOf = [this] { return QFile::permissions(m_fileName) & ~userFlags; };
    const bool existed = QFileInfo::exists(m_fileName);
    // Taken before the save, because afterwards the old file is gone. For example, a 0444 file
    // that comes back as 0644 differs in the owner's write bit and is set back. A file that did
    // not exist keeps the mode it is created with.
    const QFileDevice::Permissions mode = existed ? modeOf() : QFileDevice::Permissions();
    m_settings->sync();
    if (existed && modeOf() != mode)
        QFile::setPermissions(m_fileName, mode);
    return m_settings->status() == QSettings::NoError;
}

// Changes the store only; with QSettings the file follows at the next sync(), normally from the
// event loop, so several updates in a row share one save. Neither type nor range is checked.
void ConfigFile::setValue(const QString &key, const QVariant &value)
{
    if (m_settings)
        m_settings->setValue(key, value);
    else
        m_memory.insert(key, value);
}

// An unknown key gives an invalid variant, which the readers below turn into 0, false or an empty
// text.
QVariant ConfigFile::value(const QString &key) const
{
    return m_settings ? m_settings->value(key) : m_memory.value(key);
}

// The integer readers convert decimal text, as values loaded from the file are strings. Text that
// is no number reads as 0, not as the default: "Config/Freq=abc" gives 0 rather than 3000.
int ConfigFile::readLanguage() { return value("Config/Language").toInt(); }
int ConfigFile::readFilter() { return value("Config/Filter").toInt(); }
int ConfigFile::readWizard() { return value("Config/Wizard").toInt(); }
int ConfigFile::readTheme() { return value("Config/Theme").toInt(); }
int ConfigFile::readAntiQuality() { return value("ImageQualitySetting/AntiQuality").toInt(); }
int ConfigFile::readAntiMode() { return value("ImageQualitySetting/AntiMode").toInt(); }
int ConfigFile::readGridVisible() { return value("ImageQualitySetting/GridVisible").toInt(); }

// Returns the values in the order of modeKeys and without conversion, so an entry loaded from the
// file may be text where one set in this run is a number.
QVariantList ConfigFile::readModeParam()
{
    QVariantList values;
    for (const char *key : modeKeys)
        values.append(value(QString::fromLatin1(key)));
    return values;
}

int ConfigFile::readCollectionFreq() { return value("Config/Freq").toInt(); }
// The default is the text "3" while updatePdoParameters() stores an int; toInt() reads both alike.
int ConfigFile::readPdoParameterNumber() { return value("PDO/Number").toInt(); }

// The value holds entries separated by ';', each with fields separated by ','. With the default
// "PDO/Parameters", index 1 gives "4" and "0x60600008". In the INI file such a text must stand in
// double quotes, as QSettings writes it: with bare commas it would load as a list, and toString()
// would return an empty text.
QStringList ConfigFile::readPdoEntry(const QString &key, int index) const
{
    // Empty entries are kept so that the ones after them do not change their index. An empty value
    // still yields one empty entry, so index 0 passes the range check and is refused by the field
    // check below.
    const QStringList entries = value(key).toString().split(';', Qt::KeepEmptyParts);
    if (index < 0 || index >= entries.size()) {
        qCWarning(lcApp) << "ConfigFile: no entry" << index << "in" << key;
        return {};
    }
    const QStringList fields = entries.at(index).split(',', Qt::KeepEmptyParts);
    if (fields.size() < 2) {
        qCWarning(lcApp) << "ConfigFile: entry" << index << "of" << key << "has no two fields";
        return {};
    }
    // Further fields of the entry are dropped, so a caller gets exactly two strings or an empty
    // list.
    return fields.mid(0, 2);
}

QStringList ConfigFile::readPdoChannelParameters(int index) { return readPdoEntry("PDO/Parameters", index); }
QString ConfigFile::readPdoDataParameter() { return value("PDO/Data").toString(); }
QStringList ConfigFile::readPdoConfigsParameters(int index) { return readPdoEntry("PDO/Configs", index); }

// Start comes first, end second. The conversion is decimal, so a hand-written "0x328000" in the
// file would read as 0; 3309568 is the form to use there.
QVariantList ConfigFile::readSwingParameters()
{
    return {value("SWING/StartPosition").toInt(),
            value("SWING/EndPosition").toInt()};
}

int ConfigFile::readRestting() { return value("Config/Restting").toInt(); }
int ConfigFile::readCalibrateErrorRange() { return value("Config/ErrorRange").toInt(); }
int ConfigFile::readSearchIDRange() { return value("Setting/SearchIDRange").toInt(); }
// For the boolean readers the texts "false", "0" and an empty one count as false, other text as
// true.
bool ConfigFile::readSettingDisplayName() { return value("Setting/DisplayName").toBool(); }
bool ConfigFile::readSettingDisplaySubtype() { return value("Setting/DisplaySubtype").toBool(); }
bool ConfigFile::readSettingDisplayCommu() { return value("Setting/DisplayCommu").toBool(); }
bool ConfigFile::readSettingDisplayAngle() { return value("Setting/DisplayAngle").toBool(); }
bool ConfigFile::readSettingDisplayAngleLimit() { return value("Setting/DisplayAngleLimit").toBool(); }
bool ConfigFile::readSettingDisplaySpeedLimit() { return value("Setting/DisplaySpeedLimit").toBool(); }
bool ConfigFile::readSettingDisplayReduceRatio() { return value("Setting/DisplayReduceRatio").toBool(); }
bool ConfigFile::readSettingDisplayTemperature() { return value("Setting/DisplayTemperature").toBool(); }
bool ConfigFile::readSettingDisplayPosition() { return value("Setting/DisplayPosition").toBool(); }
bool ConfigFile::readSettingDisplayRotation() { return value("Setting/DisplayRotation").toBool(); }
int ConfigFile::readSettingAngelUnit() { return value("Setting/AngelUnit").toInt(); }
int ConfigFile::readSettingSpeedUnit() { return value("Setting/SpeedUnit").toInt(); }
bool ConfigFile::readCameraOrbitCamera() { return value("Camera/OrbitCamera").toBool(); }
// One comma-separated text: an INI list of one entry would read back as a plain string.
QStringList ConfigFile::readAgentAllowedClients()
{
    // Skipping empty parts makes an empty or absent value an empty list instead of a list with one
    // empty address. Spaces around an address are not trimmed.
    return value("AgentServer/AllowedClients").toString().split(u',', Qt::SkipEmptyParts);
}

// Can only clear the value; no slot sets it back to 1, which returns only as the default of a
// missing key.
void ConfigFile::updateWizard() { setValue("Config/Wizard", 0); }
void ConfigFile::updateLanguage(int languageType) { setValue("Config/Language", languageType); }
void ConfigFile::updateTheme(int type) { setValue("Config/Theme", type); }
void ConfigFile::updateAntiQuality(int antiQualityNum) { setValue("ImageQualitySetting/AntiQuality", antiQualityNum); }
void ConfigFile::updateAntiMode(int antiModeNum) { setValue("ImageQualitySetting/AntiMode", antiModeNum); }
void ConfigFile::updateGridVisible(int gridVisibleNum) { setValue("ImageQualitySetting/GridVisible", gridVisibleNum); }

// All or nothing: nine values store nothing, since a partial update would mix old and new modes.
// Of twelve values the first ten are stored and the rest ignored.
void ConfigFile::updateModeParam(QVariantList list)
{
    if (list.size() < modeKeyCount) {
        qCWarning(lcApp) << "ConfigFile: updateModeParam needs" << modeKeyCount << "values, got"
                   << list.size() << "- nothing stored";
        return;
    }
    for (int i = 0; i < modeKeyCount; ++i)
        setValue(QString::fromLatin1(modeKeys[i]), list.at(i));
}

// The four keys are set without returning to the event loop in between, so the deferred save finds
// them all. The number is not checked against the entries in the texts.
void ConfigFile::updatePdoParameters(int number, QString configs, QString parameters, QString data)
{
    setValue("PDO/Number", number);
    setValue("PDO/Configs", configs);
    setValue("PDO/Parameters", parameters);
    setValue("PDO/Data", data);
}

void ConfigFile::updateSwingParameters(int start, int end)
{
    setValue("SWING/StartPosition", start);
    setValue("SWING/EndPosition", end);
}

void ConfigFile::updateSettingDisplayName(bool displayName) { setValue("Setting/DisplayName", displayName); }
void ConfigFile::updateSettingDisplaySubtype(bool displaySubtype) { setValue("Setting/DisplaySubtype", displaySubtype); }
void ConfigFile::updateSettingDisplayCommu(bool displayCommu) { setValue("Setting/DisplayCommu", displayCommu); }
void ConfigFile::updateSettingDisplayAngle(bool displayAngle) { setValue("Setting/DisplayAngle", displayAngle); }
void ConfigFile::updateSettingDisplayAngleLimit(bool displayAngleLimit) { setValue("Setting/DisplayAngleLimit", displayAngleLimit); }
void ConfigFile::updateSettingDisplaySpeedLimit(bool displaySpeedLimit) { setValue("Setting/DisplaySpeedLimit", displaySpeedLimit); }
void ConfigFile::updateSettingDisplayReduceRatio(bool displayReduceRatio) { setValue("Setting/DisplayReduceRatio", displayReduceRatio); }
void ConfigFile::updateSettingDisplayTemperature(bool displayTemperature) { setValue("Setting/DisplayTemperature", displayTemperature); }
void ConfigFile::updateSettingDisplayPosition(bool displayPosition) { setValue("Setting/DisplayPosition", displayPosition); }
void ConfigFile::updateSettingDisplayRotation(bool displayRotation) { setValue("Setting/DisplayRotation", displayRotation); }
void ConfigFile::updateSettingAngelUnit(int angelUnit) { setValue("Setting/AngelUnit", angelUnit); }
void ConfigFile::updateSettingSpeedUnit(int speedUnit) { setValue("Setting/SpeedUnit", speedUnit); }
void ConfigFile::updateCameraOrbitCamera(bool orbitCamera) { setValue("Camera/OrbitCamera", orbitCamera); }
// The counterpart of readAgentAllowedClients(): an empty list is stored as an empty text and reads
// back empty. An address must not contain a comma, or it would come back as two.
void ConfigFile::updateAgentAllowedClients(const QStringList &addresses)
{
    setValue("AgentServer/AllowedClients", addresses.join(u','));
}

QString ConfigFile::getVersion(QString verStr)
{
    const QStringList parts = verStr.split('.', Qt::KeepEmptyParts);
    if (parts.size() >= 4)
        return parts.mid(0, 4).join('.');
    if (parts.size() == 3)
        return parts.join('.');
    return builtInVersion;
}
