// Test standard files: path, defaults, loading with bounds checks.
#include "MotorAutoTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// One allowed range, both ends included. The limits are 64 bits wide so that a number too large
// for an int is still compared and refused.
struct Bound {
    const char *name;
    qint64 low;
    qint64 high;
};

// What the module may be asked to do by a standard file. Beyond these a typo in a file would
// drive the joint far, fast or for hours.
constexpr Bound kGlobalBounds[] = {
    {"ratedSpeed", 1, 10000},
    {"positionZeroTimeoutMs", 1, 600000},
    {"positionTargetTimeoutMs", 1, 600000},
    {"startCurrentPositionThreshold", 1, 1000000},
    {"temperatureTestTimeoutMs", 1000, 3600000},
    {"positionTestFirstTarget", -10000000, 10000000},
    {"positionTestSecondTarget", -10000000, 10000000},
    {"batteryTestPositionTolerance", 1, 100000},
    {"batteryTestStableThreshold", 1, 1000},
    {"batteryTestStableError", 1, 100000},
    {"batteryTestTimeoutMs", 1000, 600000},
};
// Kept apart from the table because this limit applies to the upper end of a range in test item 6,
// sub-item 1, and not to a global parameter.
constexpr qint64 kMaxStartCurrentMa = 6000;

} // namespace

// Protocol type 2 maps to EC and every other type to CAN. The path is returned even if the
// directory cannot be written, since reading a standard may still work; the user only gets a
// message.
QString MotorAutoTest::getConfigPath()
{
    const QString protocolName = m_protocolType == 2 ? QStringLiteral("EC") : QStringLiteral("CAN");
    const QString dir = appDir();
    const QString configDir = QDir(dir).filePath(QStringLiteral("config"));
    // The result is not looked at here because the check that follows covers both a failed
    // creation and a directory without write access.
    QDir().mkpath(configDir);
    if (!QFileInfo(configDir).isDir() || !QFileInfo(configDir).isWritable())
        emit testError(tr("测试标准目录不可写：%1").arg(QDir::toNativeSeparators(configDir)));
    return TestStandardFile::buildConfigPath(protocolName, m_acuType, m_reduceRatio, dir);
}

// Stops at the first value out of range and describes it in error. Missing values pass. It changes
// no member, so importConfig can call it before taking anything over.
bool MotorAutoTest::validateStandards(const GlobalParameterSet &set, const SubTestList &records, QString &error) const
{
    for (const Bound &b : kGlobalBounds) {
        const auto it = set.values.constFind(QLatin1String(b.name));
        if (it == set.values.constEnd())
            continue;
        bool ok = false;
        const qint64 v = it.value().trimmed().toLongLong(&ok);
        if (!ok)
            continue; // not a number: the default applies, as for a missing value
        // For example, a ratedSpeed of 12000 is above 10000 and refuses the whole file, while
        // 10000 itself passes.
        if (v < b.low || v > b.high) {
            error = tr("测试标准数值超出范围：%1 = %2（允许 %3 ~ %4）")
                        .arg(QLatin1String(b.name), it.value().trimmed())
                        .arg(b.low)
                        .arg(b.high);
            return false;
        }
    }
    for (const SubTest &r : records) {
        if (r.id == 6 && r.subId == 1 && !r.standard.trimmed().isEmpty()) {
            int low = 0, high = 0;
            // A text that is not a range is passed over here. One such as 100 to 7000 is refused,
            // because checkCurrentLoop uses the upper end as the ceiling of its current ramp.
            if (parseStandardRange(r.standard, low, high) && (low < 0 || high > kMaxStartCurrentMa)) {
                error = tr("测试标准数值超出范围：启动电流 %1（允许 0 ~ %2mA）").arg(r.standard).arg(kMaxStartCurrentMa);
                return false;
            }
        }
    }
    return true;
}

// Reads, checks and validates the whole file into local variables first; only then are members
// replaced and signals sent. A file refused on the way leaves the standard loaded before as it
// was.
void MotorAutoTest::importConfig(const QString &filePath)
{
    // A running test reads m_records and m_global, so they must not be replaced under it.
    if (refuseWhileBusy(QT_TR_NOOP("导入测试标准")))
        return;
    const QString path = toLocalPath(filePath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    // A broken file is refused whole: half a standard would test half a module.
    QString error;
    if (!TestStandardFile::checkWellFormed(bytes, &error)) {
        emit testError(tr("测试标准文件格式错误（%1）：%2").arg(error, path));
        return;
    }
    SubTestList records = TestStandardFile::parseTestItems(bytes);
    if (records.isEmpty())
        return;
    const GlobalParameterSet set = TestStandardFile::parseGlobalParameters(bytes);
    if (!validateStandards(set, records, error)) {
        emit testError(error);
        return;
    }

    // With protocol type 2 items 5 and 10 are dropped before the list is stored, so they appear
    // neither in the test list nor in the reports.
    if (m_protocolType == 2)
        records.removeIf([](const SubTest &r) { return r.id == 5 || r.id == 10; });
    m_records = records;
    emit testItemsChanged();

    // Returns the first matching record. The found flag separates a missing record from one whose
    // standard is empty, as both give an empty string.
    auto standardOf = [&](int id, int subId, bool &found) {
        for (const SubTest &r : m_records) {
            if (r.id == id && r.subId == subId) {
                found = true;
                return r.standard;
            }
        }
        found = false;
        return QString();
    };
    bool found = false;
    // A file without these records clears the expected version. checkVersion then cannot pass,
    // because it wants a non-empty reading equal to the expected text.
    m_softwareVersion = standardOf(4, 2, found);
    m_hardwareVersion = standardOf(4, 1, found);
    emit softwareVersionChanged();
    emit hardwareVersionChanged();

    bool ok = false;
    // Without a usable number the earlier rated speed stays in force. One that parses has already
    // passed the 1 to 10000 check.
    const int rated = set.values.value(QStringLiteral("ratedSpeed")).toInt(&ok);
    if (ok) {
        m_ratedSpeed = rated;
        emit ratedSpeedChanged();
    }
    using TestStandardFile::readIntParameter;
    // The names have to match those in kGlobalBounds: a parameter read here but not listed there
    // would skip the range check.
    m_global.positionZeroTimeoutMs = readIntParameter(set, "positionZeroTimeoutMs", 100000, 1);
    m_global.positionTargetTimeoutMs = readIntParameter(set, "positionTargetTimeoutMs", 100000, 1);
    m_global.startCurrentPositionThreshold = readIntParameter(set, "startCurrentPositionThreshold", 1000, 1);
    m_global.temperatureTestTimeoutMs = readIntParameter(set, "temperatureTestTimeoutMs", 60000, 1000);
    m_global.positionTestFirstTarget = readIntParameter(set, "positionTestFirstTarget", 200000, 1);
    m_global.positionTestSecondTarget = readIntParameter(set, "positionTestSecondTarget", 800000, 1);
    m_global.batteryTestPositionTolerance = readIntParameter(set, "batteryTestPositionTolerance", 200, 1);
    m_global.batteryTestStableThreshold = readIntParameter(set, "batteryTestStableThreshold", 5, 1);
    m_global.batteryTestStableError = readIntParameter(set, "batteryTestStableError", 100, 1);
    m_global.batteryTestTimeoutMs = readIntParameter(set, "batteryTestTimeoutMs", 60000, 1000);

    int low = 0, high = 0;
    const QString current = standardOf(6, 1, found);
    // A missing or unreadable range keeps the previous limits, unlike the speed and position
    // standards below, which go back to 0.
    if (found && parseStandardRange(current, low, high)) {
        m_minCurrStandard = low;
        m_maxCurrStandard = high;
        emit minCurrStandardChanged();
        emit maxCurrStandardChanged();
    }
    int v = 0;
    // Reset first, so 0 tells that the file gave no positive standard and no value lingers from
    // the file before.
    m_speedLoopStandard = 0;
    const QString speed = standardOf(7, 1, found);
    if (found && parseStandardValue(speed, v) && v > 0)
        m_speedLoopStandard = v;
    emit speedLoopStandardChanged();
    m_positionLoopStandard = 0;
    const QString position = standardOf(8, 1, found);
    if (found && parseStandardValue(position, v) && v > 0)
        m_positionLoopStandard = v;
    emit positionLoopStandardChanged();

    m_temperatureStandardSpeed.clear();
    m_temperatureStandardPosition.clear();
    // With several filled-in records for one sub-item the last one wins, whereas standardOf takes
    // the first.
    for (const SubTest &r : m_records) {
        if (r.id != 9 || r.standard.trimmed().isEmpty())
            continue;
        if (r.subId == 1)
            m_temperatureStandardSpeed = r.standard.trimmed();
        else if (r.subId == 2)
            m_temperatureStandardPosition = r.standard.trimmed();
    }
    emit temperatureStandardSpeedChanged();
    emit temperatureStandardPositionChanged();
}

// Rejects an empty path, a missing file and an unknown protocol before any state changes, then
// selects the run mode strategy and hands over to importConfig.
void MotorAutoTest::loadConfigAndSetProtocol(const QString &filePath)
{
    // importConfig asks the same again, but the answer is needed here already, because the
    // strategy may be replaced before that call.
    if (refuseWhileBusy(QT_TR_NOOP("导入测试标准")))
        return;
    const QString path = toLocalPath(filePath);
    if (path.trimmed().isEmpty()) {
        emit testError(tr(
            "测试配置路径为空：请先在「导入测试标准」中确认规格型号与减速比，并保证存在对应的配置文件。"));
        return;
    }
    if (!QFileInfo::exists(path)) {
        emit testError(tr("测试配置文件不存在（需按型号与减速比精确匹配）：%1").arg(filePath));
        return;
    }
    const ProtocolConfig protocol = TestStandardFile::readProtocolConfig(path);
    // Only a protocol that the file actually states can be refused; a file that names none goes on
    // with the type the reader returned.
    if (protocol.hasType && !TestStandardFile::isKnownProtocolText(protocol.typeText)) {
        // Running CAN items against a module of another protocol would send it wrong commands.
        emit testError(tr("测试标准协议未知：%1（允许 CAN、CANopen、EC）").arg(protocol.typeText));
        return;
    }
    // Comes before the import because importConfig looks at m_protocolType to decide which items
    // to keep. An unchanged type keeps the present strategy object.
    if (protocol.type != m_protocolType)
        createRunModeStrategy(protocol.type);
    importConfig(path);
}
