/*
 * Parses a CSV file on a worker thread and hands the result to the owner's thread through one
 * mutex. importFromCSV() empties the stored data, marks the object busy and starts runImport(),
 * which parses into a local ImportedData, moves it into m_data under the lock and then emits
 * importFinished(). m_busy turns down a second start until the worker is at its end, and m_abort
 * lets the destructor cut a parse short. The queries on the data take the same lock and return
 * copies, so callers hold no reference into m_data.
 */
#include "ImportDataHelper.h"

#include "RecordedCsvParser.h"
#include "platform/FunctionThread.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

namespace {

QString formatTime(const QDateTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) : QString();
}

QVariantMap rangeMap(const QPair<double, double> &r)
{
    return {{QStringLiteral("min"), r.first}, {QStringLiteral("max"), r.second}};
}

} // namespace

ImportDataHelper::ImportDataHelper(QObject *parent) : QObject(parent)
{
}

ImportDataHelper::~ImportDataHelper()
{
    // The flag must be set before the wait, or the wait could last for the whole file; without the
    // wait the worker would go on using members that are being destroyed.
    m_abort = true;
    if (m_worker)
        m_worker->wait();
}

QString ImportDataHelper::selectFile()
{
    const QString answer = QFileDialog::getOpenFileName(nullptr, tr("选择CSV文件"),
                                                        QDir::currentPath(),
                                                        QStringLiteral("CSV Files (*.csv)"));
    return acceptSelectedFile(answer);
}

QString ImportDataHelper::acceptSelectedFile(const QString &answer)
{
    if (answer.isEmpty())
        return {};
    const QFileInfo info(answer);
    if (!info.exists() || !info.isFile()) {
        m_filePath.clear();
        return {};
    }
    if (m_filePath != answer)
        m_filePath = answer;
    return answer;
}

// Uses the path kept by acceptSelectedFile(); the overload with a path does not store its
// argument, so filePath() still names the last choice.
bool ImportDataHelper::importFromCSV()
{
    return !m_filePath.isEmpty() && importFromCSV(m_filePath);
}

bool ImportDataHelper::importFromCSV(const QString &filePath)
{
    if (m_busy.load())
        return false;
    if (m_worker) {
        m_worker->wait(); // it has cleared busy, so it is at its very end
        m_worker.reset();
    }
    clear();
    m_importStartTime = QDateTime::currentDateTime();
    m_importTimer.restart();
    // Set before start(): the worker clears busy when it ends, and setting it later could
    // overwrite that and block further imports.
    m_busy = true;
    m_abort = false;
    m_worker = std::make_unique<zem::FunctionThread>([this, path = filePath] { runImport(path); });
    m_worker->setObjectName(QStringLiteral("ImportDataHelper"));
    m_worker->start();
    return true;
}

void ImportDataHelper::runImport(const QString &path)
{
    // Busy falls last, after the signals, so a slot called directly on the worker thread cannot
    // start an import that would wait for its own thread.
    auto finish = [this] {
        {
            const std::lock_guard locker(m_dataLock);
            m_importEndTime = QDateTime::currentDateTime();
        }
        m_busy = false;
    };

    ImportedData result;
    const QString error = RecordedCsvParser::parseFile(
        path, result, [this](int current, int total) { emit importProgress(current, total); }, &m_abort);
    // An abort is tested first and ends without importFinished() or importError(), whatever the
    // parser returned.
    if (m_abort.load()) {
        finish();
        return;
    }
    if (!error.isEmpty()) {
        emit importError(error);
        finish();
        return;
    }
    {
        const std::lock_guard locker(m_dataLock);
        m_data = std::move(result);
    }
    emit importFinished();
    finish();
}

void ImportDataHelper::clear()
{
    const std::lock_guard locker(m_dataLock);
    m_data = ImportedData();
}

// Names come in hash order, not in column order.
QStringList ImportDataHelper::availableSeriesNames() const
{
    const std::lock_guard locker(m_dataLock);
    return m_data.series.keys();
}

Points ImportDataHelper::getSeriesData(const QString &name) const
{
    const std::lock_guard locker(m_dataLock);
    return m_data.series.value(name);
}

// An unknown name gives an empty map, which tells it apart from a column whose minimum and maximum
// are both 0.
QVariantMap ImportDataHelper::getAttributeRange(const QString &attribute) const
{
    const std::lock_guard locker(m_dataLock);
    const auto it = m_data.ranges.constFind(attribute);
    return it == m_data.ranges.cend() ? QVariantMap() : rangeMap(it.value());
}

QVariantMap ImportDataHelper::getAllAttributesRange() const
{
    const std::lock_guard locker(m_dataLock);
    QVariantMap all;
    for (auto it = m_data.ranges.cbegin(); it != m_data.ranges.cend(); ++it)
        all.insert(it.key(), rangeMap(it.value()));
    return all;
}

qint64 ImportDataHelper::getStartTime() const
{
    const std::lock_guard locker(m_dataLock);
    return qint64(m_data.startTime);
}

qint64 ImportDataHelper::getEndTime() const
{
    const std::lock_guard locker(m_dataLock);
    // The cast drops the fraction: an endTime of 12.9 seconds is returned as 12.
    return qint64(m_data.endTime);
}

QString ImportDataHelper::getBaseTime() const
{
    const std::lock_guard locker(m_dataLock);
    return m_data.baseTime;
}

int ImportDataHelper::getPointCount(const QString &name) const
{
    const std::lock_guard locker(m_dataLock);
    const auto it = m_data.series.constFind(name);
    return it == m_data.series.cend() ? 0 : int(it->y.size());
}

int ImportDataHelper::getMaxPointCount() const
{
    const std::lock_guard locker(m_dataLock);
    qsizetype most = 0;
    for (const Points &p : m_data.series)
        most = std::max(most, p.y.size());
    return int(most);
}

QString ImportDataHelper::getImportStartTime() const
{
    // No lock is needed, since the worker does not touch the start time.
    return formatTime(m_importStartTime);
}

QString ImportDataHelper::getImportEndTime() const
{
    const std::lock_guard locker(m_dataLock);
    return formatTime(m_importEndTime);
}

qint64 ImportDataHelper::getImportDuration() const
{
    return m_importTimer.isValid() ? m_importTimer.elapsed() : 0;
}

QMap<QString, QPair<double, double>> ImportDataHelper::ranges() const
{
    const std::lock_guard locker(m_dataLock);
    return m_data.ranges;
}

ImportedData ImportDataHelper::data() const
{
    const std::lock_guard locker(m_dataLock);
    return m_data;
}
