// Inspection reports: CSV and PDF.
#include "MotorAutoTest.h"

#include "AtomicFile.h"
#include "CsvText.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringConverter>
#include <QTextStream>

// Takes everything from its arguments and touches no member. On failure it returns false with a
// text in error, and leaves it to the caller to report it.
bool MotorAutoTest::writeReportCSV(const QString &path, const QString &modelCode, const QString &serialNumber,
                                   const SubTestList &records, QString &error)
{
    AtomicFile file(path);
    if (!file.open(QIODevice::Text)) {
        error = QStringLiteral("无法打开文件");
        return false;
    }
    // The UTF-8 byte order mark lets spreadsheet programs such as Excel recognise the encoding;
    // without it the Chinese text may show up garbled. It has to go out before the stream writes
    // its first byte.
    bool ok = file.write(QByteArray("\xEF\xBB\xBF"));
    QTextStream out(file.device());
    out.setEncoding(QStringConverter::Utf8);
    out << QStringLiteral("出货检验报告") << '\n'
        << '\n'
        << QStringLiteral("产品名称,一体化关节模组,,客户名称,/") << '\n'
        << QStringLiteral("规格型号,") << CsvText::field(modelCode) << QStringLiteral(",,系列号,") << CsvText::field(serialNumber)
        << '\n'
        << '\n'
        << QStringLiteral("测试项序号,测试项名称,测试子项序号,检测方法,检测结果,检测状态,开始检测时间,结束检测时间,检查日志")
        << '\n';
    for (const SubTest &r : records) {
        // Text columns go through CsvText::field because a log or description may hold commas,
        // quotes or line breaks that would shift the columns. The two ids are integers and need no
        // such care. The order must match the header row above.
        out << r.id << ',' << CsvText::field(r.item) << ',' << r.subId << ',' << CsvText::field(r.description) << ','
            << CsvText::field(r.result) << ',' << CsvText::field(statusText(r.status)) << ',' << CsvText::field(r.startTime) << ','
            << CsvText::field(r.stopTime) << ',' << CsvText::field(r.log) << ',' << '\n';
    }
    out << '\n'
        << QStringLiteral("导出时间,") << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        << '\n'
        << QStringLiteral("备注") << '\n'
        << QStringLiteral("判定,") << verdictText(records);
    // QTextStream buffers its output. Flushing pushes the tail to the device, so that the status
    // check sees a late write error and commit() gets the whole text.
    out.flush();
    // The old report stays unless the new one was written whole.
    ok = ok && out.status() == QTextStream::Ok;
    // commit() is tried only if the mark and the text were both written; the short circuit keeps a
    // partial file from replacing the old one.
    if (!ok || !file.commit()) {
        error = QStringLiteral("写入文件失败：%1").arg(file.errorString());
        return false;
    }
    return true;
}

void MotorAutoTest::exportReportCSV(const QString &filePath)
{
    QString error;
    if (!writeReportCSV(toLocalPath(filePath), m_acuType, m_serialNumber, m_records, error))
        emit testError(error.isEmpty() ? tr("无法打开文件") : error);
}

void MotorAutoTest::exportReport(const QString &filePath)
{
    exportReportCSV(filePath);
}

// Picks the first installed family from a fixed order of preference, then any family with
// Simplified Chinese support. With none installed it still returns a name and leaves the
// substitution to Qt.
QString MotorAutoTest::reportFontFamily()
{
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const char *wanted : {"SimSun", "Noto Serif CJK SC", "Noto Sans CJK SC", "Source Han Serif SC",
                               "WenQuanYi Zen Hei"}) {
        if (families.contains(QLatin1String(wanted)))
            return QLatin1String(wanted);
    }
    return families.isEmpty() ? QStringLiteral("SimSun") : families.first();
}

// The table is drawn from items but the verdict comes from records, so a caller has to build both
// from the same test run, as exportReportPDF does.
bool MotorAutoTest::writeReportPDF(const QString &path, const QString &productName, const QString &customerName,
                                   const QString &modelCode, const QString &serialNumber, const QVariantList &items,
                                   const SubTestList &records, QString &error)
{
    // Written beside the old report and put in its place only when whole: the writer itself
    // would truncate the user's file first and leave a broken one on a full disk.
    AtomicFile file(path);
    if (!file.open()) {
        // The two-argument arg() replaces both places in one pass, so a path that happens to
        // contain "%2" is not filled in by mistake.
        error = QStringLiteral("无法写入PDF文件：%1（%2）").arg(path, file.errorString());
        return false;
    }
    QPdfWriter writer(file.device());
    writer.setPageSize(QPageSize(QPageSize::A2));
    // Every coordinate below is in units of 1/96 inch. QPdfWriter starts with a much finer
    // resolution, at which the same numbers would squeeze the table into a corner of the page.
    writer.setResolution(96);
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = QStringLiteral("无法写入PDF文件：%1").arg(path);
        return false;
    }
    const QString family = reportFontFamily();
    auto font = [&](int points, bool bold) {
        QFont f(family);
        f.setPointSize(points);
        f.setBold(bold);
        return f;
    };
    painter.setFont(font(16, true));
    painter.drawText(300, 60, QStringLiteral("出货检验报告"));
    painter.setFont(font(10, false));
    painter.drawText(40, 116, QStringLiteral("产品名称: ") + productName);
    painter.drawText(320, 116, QStringLiteral("客户名称: ") + customerName);
    painter.drawText(40, 144, QStringLiteral("规格型号: ") + modelCode);
    painter.drawText(320, 144, QStringLiteral("系列号: ") + serialNumber);

    painter.setFont(font(11, true));
    // Each column begins where the one before ends: 40 + 50 = 90, 90 + 200 = 290, 290 + 300 = 590.
    // The row loop repeats these numbers as literals, so a new width has to be changed in both
    // places.
    const int xs[] = {40, 90, 290, 590};
    const int ws[] = {50, 200, 300, 100};
    const QString titles[] = {QStringLiteral("序号"), QStringLiteral("检查项"), QStringLiteral("测试要求"),
                              QStringLiteral("测试结果")};
    for (int i = 0; i < 4; ++i) {
        painter.drawRect(xs[i], 200, ws[i], 28);
        painter.drawText(xs[i] + 5, 220, titles[i]);
    }

    painter.setFont(font(10, false));
    const int pageHeight = writer.height();
    // The header row starts at 200 and is 28 high, so the first data row begins at 228.
    int y = 228;
    for (const QVariant &groupValue : items) {
        const QVariantMap group = groupValue.toMap();
        const QVariantList tests = group.value("test").toList();
        const int n = int(tests.size());
        for (int j = 0; j < n; ++j) {
            const QVariantMap test = tests[j].toMap();
            // The number and item cells are drawn once per group and span its rows: three tests
            // give a cell 84 high. A group without tests draws nothing.
            if (j == 0) {
                painter.drawRect(40, y, 50, 28 * n);
                painter.drawText(45, y + 20, QString::number(group.value("id").toInt()));
                painter.drawRect(90, y, 200, 28 * n);
                painter.drawText(95, y + 20, group.value("item").toString());
            }
            painter.drawRect(290, y, 300, 28);
            painter.drawText(295, y + 20, test.value("description").toString());
            painter.drawRect(590, y, 100, 28);
            painter.drawText(595, y + 20, test.value("result").toString());
            y += 28;
            // Checked after each row, so the row just drawn stays on its page. The next one begins
            // at 60 on the new page, without a repeated header.
            if (y >= pageHeight - 59) {
                writer.newPage();
                y = 60;
            }
        }
    }
    painter.setFont(font(12, true));
    painter.drawText(40, y + 56, QStringLiteral("判定: %1").arg(verdictText(records)));
    painter.drawText(40, y + 112,
                     QStringLiteral("导出报告时间: %1")
                         .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    // Ending the painter makes the writer finish the PDF structure. It has to come before
    // commit(), or the file put in place would lack its closing part.
    const bool drawn = painter.end();
    if (!drawn || !file.commit()) {
        error = QStringLiteral("无法写入PDF文件：%1（%2），原有文件未改动").arg(path, file.errorString());
        return false;
    }
    return true;
}

void MotorAutoTest::exportReportPDF(const QString &filePath)
{
    QString error;
    if (!writeReportPDF(toLocalPath(filePath), m_productName, m_customerName, m_acuType, m_serialNumber,
                        buildTestItemList(m_records), m_records, error))
        emit testError(error);
}
