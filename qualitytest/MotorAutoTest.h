#pragma once

#include "SubTest.h"
#include "TestStandardFile.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>

class IRunModeStrategy;
class MotorOper;
class QTimer;

// The automatic outgoing-quality test of one joint module: a list of sub-tests from a test
// standard, run one after the other against the module's operation object, with results, logs,
// times, operator prompts and the inspection reports. Published to QML as "TestController".
//
// Safety: every run command goes through one gate that lets it pass only while the test runs and
// is not paused (the stop command always passes); every wait and ramp ends at once on a pause or
// a stop; limits the test changes are read first and written back afterwards, and no limit is
// derived from a value that was not read. See docs/quality-test-safety.md.
//
// GUI thread only. The items wait in nested event loops; calls that would replace the list or the
// protocol strategy under a running item are refused with testError.
class MotorAutoTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QVariantList testResults READ testResults NOTIFY testResultsChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(QVariantList testItems READ testItems NOTIFY testItemsChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber WRITE setSerialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QString acuType READ acuType WRITE setAcuType NOTIFY acuTypeChanged)
    Q_PROPERTY(int currentTestId READ currentTestId NOTIFY currentTestIdChanged)
    Q_PROPERTY(int currentTestSubId READ currentTestSubId NOTIFY currentTestSubIdChanged)
    Q_PROPERTY(int minCurrStandard READ minCurrStandard WRITE setMinCurrStandard NOTIFY minCurrStandardChanged)
    Q_PROPERTY(int maxCurrStandard READ maxCurrStandard WRITE setMaxCurrStandard NOTIFY maxCurrStandardChanged)
    Q_PROPERTY(int ratedSpeed READ ratedSpeed WRITE setRatedSpeed NOTIFY ratedSpeedChanged)
    Q_PROPERTY(int reduceRatio READ reduceRatio WRITE setReduceRatio NOTIFY reduceRatioChanged)
    Q_PROPERTY(int speedLoopStandard READ speedLoopStandard NOTIFY speedLoopStandardChanged)
    Q_PROPERTY(int positionLoopStandard READ positionLoopStandard NOTIFY positionLoopStandardChanged)
    Q_PROPERTY(QString temperatureStandardSpeed READ temperatureStandardSpeed NOTIFY temperatureStandardSpeedChanged)
    Q_PROPERTY(QString temperatureStandardPosition READ temperatureStandardPosition NOTIFY
                   temperatureStandardPositionChanged)
    Q_PROPERTY(QString softwareVersion READ softwareVersion WRITE setSoftwareVersion NOTIFY softwareVersionChanged)
    Q_PROPERTY(QString hardwareVersion READ hardwareVersion WRITE setHardwareVersion NOTIFY hardwareVersionChanged)
    Q_PROPERTY(int protocolType READ protocolType WRITE setProtocolType NOTIFY protocolTypeChanged)
    Q_PROPERTY(QString currentProtocolName READ getCurrentProtocolName NOTIFY protocolTypeChanged)

public:
    // The fixed times of the engine and the items, in ms; tests shorten them.
    struct Timing {
        int stepGapMs = 1000;          // between two sub-tests
        int stopSettleMs = 1000;       // blocking wait after the stop command
        int rampIntervalMs = 1000;     // one speed-ramp step
        int batteryDelayMs = 1000;     // delayed start of the power-off hold check
        int factorySaveDelayMs = 1000; // factory reset to save command
        int shortSleepMs = 150;        // encoder offset answer
        int settleMs = 1000;           // the items' one-second pauses
        int longSettleMs = 2000;       // the items' two-second pauses
        int pollFastMs = 100;          // current, speed and position samplers
        int pollLimitMs = 300;         // limit write and read-back
        int pollTemperatureMs = 500;
        int longWaitMs = 60000;         // start-current search, zero run of the power-off hold
        int sampleWindowMs = 10000;    // running current, speed accuracy, limit verification
        int holdCheckMs = 5000;        // position check after a power cycle
        int readTimeoutMs = 1000;      // a fresh read of one parameter
    };

    explicit MotorAutoTest(QObject *parent = nullptr);
    // `appDir` replaces the program directory (tests); empty keeps it.
    MotorAutoTest(Timing timing, const QString &appDir, QObject *parent = nullptr);
    ~MotorAutoTest() override;

    bool running() const { return m_running; }
    int progress() const { return m_progress; }
    QVariantList testResults() const;
    bool paused() const { return m_paused; }
    QVariantList testItems() const { return buildTestItemList(m_records); }
    QString serialNumber() const { return m_serialNumber; }
    QString acuType() const { return m_acuType; }
    int currentTestId() const { return m_currentTestId; }
    int currentTestSubId() const { return m_currentTestSubId; }
    int minCurrStandard() const { return m_minCurrStandard; }
    int maxCurrStandard() const { return m_maxCurrStandard; }
    int ratedSpeed() const { return m_ratedSpeed; }
    int reduceRatio() const { return m_reduceRatio; }
    int speedLoopStandard() const { return m_speedLoopStandard; }
    int positionLoopStandard() const { return m_positionLoopStandard; }
    QString temperatureStandardSpeed() const { return m_temperatureStandardSpeed; }
    QString temperatureStandardPosition() const { return m_temperatureStandardPosition; }
    QString softwareVersion() const { return m_softwareVersion; }
    QString hardwareVersion() const { return m_hardwareVersion; }
    int protocolType() const { return m_protocolType; }
    QString customerName() const { return m_customerName; }
    QString productName() const { return m_productName; }
    const SubTestList &records() const { return m_records; }
    int batteryPhase() const { return m_batteryPhase; }
    int motorId() const { return m_motorId; }

    // The global parameters as loaded (for the window and for tests).
    struct GlobalParameters {
        int positionZeroTimeoutMs = 100000;
        int positionTargetTimeoutMs = 100000;
        int startCurrentPositionThreshold = 1000;
        int temperatureTestTimeoutMs = 60000;
        int positionTestFirstTarget = 200000;
        int positionTestSecondTarget = 800000;
        int batteryTestPositionTolerance = 200;
        int batteryTestStableThreshold = 5;
        int batteryTestStableError = 100;
        int batteryTestTimeoutMs = 60000;
    };
    const GlobalParameters &globalParameters() const { return m_global; }

    Q_INVOKABLE QString getConfigPath();
    Q_INVOKABLE QString getApplicationDirPath() const;
    Q_INVOKABLE void clearTestItems();
    Q_INVOKABLE void setSerialNumber(const QString &sn);
    Q_INVOKABLE void setAcuType(const QString &type);
    Q_INVOKABLE void setSoftwareVersion(const QString &version);
    Q_INVOKABLE void setHardwareVersion(const QString &version);
    Q_INVOKABLE void setMinCurrStandard(int value);
    Q_INVOKABLE void setMaxCurrStandard(int value);
    Q_INVOKABLE void setRatedSpeed(int value);
    Q_INVOKABLE void setReduceRatio(int value);
    Q_INVOKABLE void setProtocolType(int protocolType);
    Q_INVOKABLE void setProtocolFromQML(int canType, int connectType);
    Q_INVOKABLE void applyMotorModelPairAndRatio(const QString &firstSegment, const QString &secondSegment, int ratio);
    Q_INVOKABLE QStringList motorModelFirstSegments() const;
    Q_INVOKABLE QStringList motorModelSecondSegmentsForFirst(const QString &firstSegment) const;
    Q_INVOKABLE QVariantMap motorModelPartsFromAcuType() const;
    Q_INVOKABLE void setMotorId(int motorId);
    Q_INVOKABLE void getInfo(int id);
    Q_INVOKABLE void getMotorInfo(int motorId, bool applyReadModelToAcuType = true);
    Q_INVOKABLE void updateMotorInfo();
    Q_INVOKABLE void startTest();
    Q_INVOKABLE void pauseTest();
    Q_INVOKABLE void stopTest();
    Q_INVOKABLE void stopTimmer();
    Q_INVOKABLE void resumeTest();
    Q_INVOKABLE void exportReport(const QString &filePath);
    Q_INVOKABLE void exportReportCSV(const QString &filePath);
    Q_INVOKABLE void exportReportPDF(const QString &filePath);
    Q_INVOKABLE void importConfig(const QString &filePath);
    Q_INVOKABLE void clearPreviewStandards();
    Q_INVOKABLE void updateTestResultValue(int id, int subId, const QString &value);
    Q_INVOKABLE void setTestLog(int id, int subId, const QString &log);
    Q_INVOKABLE void resetAllResults();
    Q_INVOKABLE void factoryReset(int motorId);
    Q_INVOKABLE void setCurrentTestId(int id);
    Q_INVOKABLE QString getCurrentProtocolName() const;
    Q_INVOKABLE QStringList getAvailableProtocols() const;
    Q_INVOKABLE void loadConfigAndSetProtocol(const QString &filePath);

    // Model and standard texts.
    static QString motorModelPairText(const QString &text);
    static bool parseStandardValue(const QString &text, int &value);
    static bool parseStandardRange(const QString &text, int &low, int &high);
    static int protocolTypeFromText(const QString &text) { return TestStandardFile::protocolTypeFromText(text); }
    static QString statusText(int status);
    static QString toLocalPath(const QString &path);
    static QVariantList buildTestItemList(const SubTestList &records);
    // "合格" only when there is at least one record and every result is exactly "OK".
    static QString verdictText(const SubTestList &records);
    static bool allPassed(const SubTestList &records);

    // Reports; false with `error` filled on failure.
    static bool writeReportCSV(const QString &path, const QString &modelCode, const QString &serialNumber,
                               const SubTestList &records, QString &error);
    static bool writeReportPDF(const QString &path, const QString &productName, const QString &customerName,
                               const QString &modelCode, const QString &serialNumber, const QVariantList &items,
                               const SubTestList &records, QString &error);
    // The CJK font family the PDF uses: one installed on this machine that has the glyphs.
    static QString reportFontFamily();

signals:
    void runningChanged(bool running);
    void progressChanged(int progress);
    void currentTestNameChanged(int id, int subId);
    void testResultsChanged();
    void testCompleted(bool ok);
    void testError(QString error);
    void testPaused();
    void testResumed();
    void pausedChanged();
    void needUserAction(QString msg);
    void testTimeChanged(int id, int subId, QString startTime, QString endTime);
    void testItemsChanged();
    void serialNumberChanged();
    void acuTypeChanged();
    void currentTestIdChanged();
    void currentTestSubIdChanged();
    void minCurrStandardChanged();
    void maxCurrStandardChanged();
    void ratedSpeedChanged();
    void reduceRatioChanged();
    void speedLoopStandardChanged();
    void positionLoopStandardChanged();
    void temperatureStandardSpeedChanged();
    void temperatureStandardPositionChanged();
    void softwareVersionChanged();
    void hardwareVersionChanged();
    void protocolTypeChanged();
    // Internal: ends every wait and ramp under way (pause or stop).
    void abortWaits();

private slots:
    void runNextTest();

private:
    enum class WaitEnd { Condition, Timeout, Aborted };

    MotorOper *findOper(int id) const;
    MotorOper *oper() const { return findOper(m_motorId); }
    void createRunModeStrategy(int type);
    // True while a run is under way or an item is executing; refuses the call with testError.
    bool refuseWhileBusy(const char *what);
    void executeCurrentTest();
    void recordTestResult(int index, const QString &log, const QString &result);
    void setTestTime(int id, int subId, const QString &startTime, const QString &endTime);
    void stopMotor();
    void haltRun();
    bool aborted() const { return !m_running || m_paused; }
    bool operAlive() const { return !m_itemOper.isNull(); }
    // The gate every run command passes: refused (-2, nothing sent) unless the run is live.
    int runCommand(MotorOper *op, int mode, int value, int value1 = 0);
    void sendStop(MotorOper *op);
    // Nested wait: `tick` every pollMs until it returns true, the time-out, or a pause/stop.
    WaitEnd waitFor(int pollMs, int timeoutMs, const std::function<bool()> &tick);
    void sleepMs(int ms);
    void rampSpeed(MotorOper *op, IRunModeStrategy *strategy, int from, int to, int step, int intervalMs,
                   std::function<void(bool)> onDone);
    // The ramp with its wait; false when a pause, a stop or a refused command ended it.
    bool rampAndWait(MotorOper *op, int from, int to);
    // Asks the module for one parameter and waits for its answer; false when none came.
    bool readFresh(MotorOper *op, uint16_t type, int &value);
    // Asks until every type answers with its expected value; runs also after a stop, so that a
    // restore is confirmed. False when the time-out passes first.
    bool confirmValues(MotorOper *op, const QList<QPair<uint16_t, int>> &expected);
    const SubTest *findRecord(int id, int subId, bool withStandard = false) const;
    SubTest *findRecord(int id, int subId);
    bool validateStandards(const GlobalParameterSet &set, const SubTestList &records, QString &error) const;
    QString appDir() const;
    static QString now();

    bool checkVersion(int subId, QString &log);
    bool checkHardwareConfig(int subId, QString &log);
    bool checkCurrentLoop(int subId, QString &log);
    bool checkSpeedLoop(int subId, QString &log);
    bool checkPositionLoop(QString &log);
    bool checkTemperature(int subId, QString &log);
    bool checkBattery(QString &log);
    bool checkParameterSave(QString &log);
    bool checkBatteryHold(MotorOper *op, int target, int &pos);
    void dwellAt(MotorOper *op, int target);

    Timing m_timing;
    QString m_appDir;
    SubTestList m_records;
    QTimer *m_stepTimer;  // child; single-shot, restarted after each sub-test
    QTimer *m_delayTimer; // child; the delayed power-off hold call
    int m_motorId = -1;
    int m_currentIndex = 0;
    int m_currentTestId = 0;
    int m_currentTestSubId = 0;
    int m_pausedIndex = -1;
    bool m_running = false;
    bool m_paused = false;
    int m_itemDepth = 0; // > 0 while an item executes
    bool m_resumePending = false; // resumed while the interrupted item was unwinding
    int m_progress = 0;
    QString m_serialNumber;
    QString m_acuType;
    QString m_customerName = QStringLiteral("/");
    QString m_productName = QStringLiteral("一体化关节模组");
    QString m_softwareVersion;
    QString m_hardwareVersion;
    int m_reduceRatio = 0;
    int m_minCurrStandard = 0;
    int m_maxCurrStandard = 0;
    int m_ratedSpeed = 0;
    GlobalParameters m_global;
    int m_speedLoopStandard = 0;
    int m_positionLoopStandard = 0;
    QString m_temperatureStandardSpeed;
    QString m_temperatureStandardPosition;
    int m_batteryPhase = 0;
    QDateTime m_batteryStartTime;
    QString m_batteryLog;
    int m_protocolType = 0;
    std::unique_ptr<IRunModeStrategy> m_strategy;
    QPointer<MotorOper> m_itemOper; // the joint the running item drives; null once removed
};
