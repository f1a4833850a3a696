#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QSettings;

// The user's settings in "config.ini" (INI) in the working directory, one read and one update
// slot per setting for QML. Construction writes every missing key with its default; values
// already in the file are kept whatever they hold. Writes go through QSettings' atomic save
// (temporary file, then rename), so a crash or a full disk never leaves a truncated file.
// A file that exists but cannot be read or parsed is left untouched: the run then works on the
// defaults (plus whatever could be parsed) in memory and says so in the log.
// GUI thread only.
class ConfigFile : public QObject
{
    Q_OBJECT
public:
    // The file name is resolved against the working directory at construction.
    explicit ConfigFile(const QString &fileName = QStringLiteral("config.ini"),
                        QObject *parent = nullptr);
    ~ConfigFile() override;

    // The file of 40 keys is a few kilobytes; one far larger is not a configuration the app wrote
    // and is not read (the settings' own reader and writer took seconds on one of megabytes).
    static constexpr qint64 kMaxFileBytes = 256 * 1024;

    // The process-wide instance, created on first use over "config.ini", destroyed at exit.
    static ConfigFile *instance();

    // Absolute path of the file; empty when this run keeps its settings in memory only.
    QString filePath() const;
    // Why this run does not use the file, for the user (empty when it does): the main window
    // shows it at start-up. Worded when asked: the language is chosen after the file was read.
    Q_INVOKABLE QString loadProblem() const;
    // Writes pending changes now (they are also written by the settings' own deferred save and
    // at destruction); false when the file cannot be written.
    bool sync();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    int readLanguage();
    int readFilter();
    int readWizard();
    int readTheme();
    int readAntiQuality();
    int readAntiMode();
    int readGridVisible();
    QVariantList readModeParam();
    int readCollectionFreq();
    int readPdoParameterNumber();
    QStringList readPdoChannelParameters(int index);
    QString readPdoDataParameter();
    QStringList readPdoConfigsParameters(int index);
    QVariantList readSwingParameters();
    int readRestting();
    int readCalibrateErrorRange();
    int readSearchIDRange();
    bool readSettingDisplayName();
    bool readSettingDisplaySubtype();
    bool readSettingDisplayCommu();
    bool readSettingDisplayAngle();
    bool readSettingDisplayAngleLimit();
    bool readSettingDisplaySpeedLimit();
    bool readSettingDisplayReduceRatio();
    bool readSettingDisplayTemperature();
    bool readSettingDisplayPosition();
    bool readSettingDisplayRotation();
    int readSettingAngelUnit();
    int readSettingSpeedUnit();
    bool readCameraOrbitCamera();
    // The client addresses the agent server lets in; empty when none was allowed.
    QStringList readAgentAllowedClients();

    void updateWizard();
    void updateLanguage(int languageType);
    void updateTheme(int type);
    void updateAntiQuality(int antiQualityNum);
    void updateAntiMode(int antiModeNum);
    void updateGridVisible(int gridVisibleNum);
    void updateModeParam(QVariantList list);
    void updatePdoParameters(int number, QString configs, QString parameters, QString data);
    void updateSwingParameters(int start, int end);
    void updateSettingDisplayName(bool displayName);
    void updateSettingDisplaySubtype(bool displaySubtype);
    void updateSettingDisplayCommu(bool displayCommu);
    void updateSettingDisplayAngle(bool displayAngle);
    void updateSettingDisplayAngleLimit(bool displayAngleLimit);
    void updateSettingDisplaySpeedLimit(bool displaySpeedLimit);
    void updateSettingDisplayReduceRatio(bool displayReduceRatio);
    void updateSettingDisplayTemperature(bool displayTemperature);
    void updateSettingDisplayPosition(bool displayPosition);
    void updateSettingDisplayRotation(bool displayRotation);
    void updateSettingAngelUnit(int angelUnit);
    void updateSettingSpeedUnit(int speedUnit);
    void updateCameraOrbitCamera(bool orbitCamera);
    void updateAgentAllowedClients(const QStringList &addresses);

    QString getVersion(QString verStr);

private:
    QStringList readPdoEntry(const QString &key, int index) const;
    void setValue(const QString &key, const QVariant &value);
    QVariant value(const QString &key) const;

    QString m_fileName;
    QSettings *m_settings = nullptr; // child of this object; null when the settings are in memory
    QVariantMap m_memory;            // the settings of a run that does not save them
    enum class LoadProblem { None, Unreadable, TooLarge, Unparsable, Unwritable };
    LoadProblem m_loadProblem = LoadProblem::None;
    QString m_problemFile; // the file the problem is about (m_fileName is emptied for some)
    qint64 m_problemFileSize = 0;
};
