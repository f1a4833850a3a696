#include "MotorFile.h"
#include "AtomicFile.h"
#include "OperationsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char kBom[] = "\xEF\xBB\xBF";

QString number6(double v)
{
    return QString::number(v, 'g', 6);
}

QByteArray titleAndHeader(const QString &title, const QDateTime &time, const char *eol)
{
    QByteArray bytes(kBom);
    bytes += (title + QLatin1Char(',') + time.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"))).toUtf8() + eol;
    bytes += MotorFile::headerLine().toUtf8() + eol;
    return bytes;
}

} // namespace

MotorFile::MotorFile(QObject *parent)
    : QObject(parent)
{
}

QString MotorFile::headerLine()
{
    return QStringLiteral("时间,电流,目标电流,滤波电流,速度,目标速度,位置,目标位置,外圈位置,扭矩,总线电压,驱动温度,电机温度");
}

QString MotorFile::row(const MotorData &s)
{
    // A sample the joint did not answer keeps its row (the time goes on) with the measured
    // cells empty, which readers take as no value.
    const auto measured = [&s](double v) { return s.answered ? number6(v) : QString(); };
    QStringList f;
    f << s.time.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss:zzz")) << measured(s.current)
      << QString::number(s.targetCurrent) << measured(s.currentKalman) << measured(s.speed)
      << QString::number(s.targetSpeed) << measured(s.position) << QString::number(s.targetPosition)
      << measured(s.positionOut) << measured(s.torque) << number6(s.busVoltage) << number6(s.driveTemp)
      << number6(s.motorTemp);
    return f.join(QLatin1Char(',')) + QLatin1Char(',');
}

bool MotorFile::createRecording(const QString &path, const QString &title, const QDateTime &created,
                                QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    const QByteArray head = titleAndHeader(title, created, "\r\n");
    // Flushed here: a full disk shows now, not in the close that no one checks.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(head) == head.size() && file.flush())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool MotorFile::appendRows(const QString &path, const QList<MotorData> &samples, qsizetype from)
{
    if (from >= samples.size())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray bytes;
    for (qsizetype i = from; i < samples.size(); ++i)
        bytes += row(samples.at(i)).toUtf8() + "\r\n";
    const qint64 oldSize = file.size();
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    // A part of the rows must not stay: the caller writes them all again next time.
    qCWarning(lcOperations).noquote() << "appendRows: cannot write" << path << ":" << file.errorString();
    file.resize(oldSize);
    return false;
}

bool MotorFile::exportSamples(const QString &path, const QString &motorName, const QList<MotorData> &samples)
{
    const QFileInfo info(path);
    const QDateTime now = QDateTime::currentDateTime();
    bool ok = true;
    qsizetype from = 0;
    int part = 0;
    int number = 0;
    do {
        QString target = path;
        // The further parts never overwrite a file that is already there: the next free number.
        while (part > 0) {
            target = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('_')
                     + QString::number(++number) + (info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix());
            if (!QFileInfo::exists(target))
                break;
        }
        QByteArray bytes = titleAndHeader(motorName, now, "\n");
        const qsizetype to = qMin(samples.size(), from + kRowsPerFile);
        for (qsizetype i = from; i < to; ++i)
            bytes += row(samples.at(i)).toUtf8() + '\n';
        QString error;
        if (!writeFileAtomically(target, bytes, &error)) {
            qCWarning(lcOperations).noquote() << "exportSamples: cannot write" << target << ":" << error;
            ok = false;
            break; // the parts after a failed one would only fail too, or fill what room is left
        }
        from = to;
        ++part;
    } while (from < samples.size());
    return ok;
}
