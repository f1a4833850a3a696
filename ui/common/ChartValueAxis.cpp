/*
 * Keeps the range and look of a chart axis and turns them into tick values and label text. Both
 * single-end setters go through setRange, which alone here writes the range and sends its signals.
 * The look setters stay silent when handed the value they already hold. Formatting works on the
 * format and value passed in and touches no axis state.
 */
#include "ChartValueAxis.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

ChartValueAxis::ChartValueAxis(QObject *parent) : QObject(parent) {}

void ChartValueAxis::setMin(double min)
{
    // With a range of 0 to 1, setMin(5) asks for 5 to 5, so the call is not refused for crossing
    // max.
    setRange(min, std::max(m_max, min));
}

void ChartValueAxis::setMax(double max)
{
    setRange(std::min(m_min, max), max);
}

void ChartValueAxis::setRange(double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max) || min > max)
        return;
    const bool minMoved = min != m_min;
    const bool maxMoved = max != m_max;
    if (!minMoved && !maxMoved)
        return;
    // Both ends are stored before a signal goes out, so a slot on minChanged already reads the new
    // max.
    m_min = min;
    m_max = max;
    if (minMoved)
        emit minChanged(m_min);
    if (maxMoved)
        emit maxChanged(m_max);
    emit rangeChanged(m_min, m_max);
}

void ChartValueAxis::setTickCount(int count)
{
    // Keeps the divisor in ticks() at 1 or more.
    count = std::max(2, count);
    if (count == m_tickCount)
        return;
    m_tickCount = count;
    emit lookChanged();
}

void ChartValueAxis::setLabelFormat(const QString &value)
{
    if (zem::assignChanged(m_labelFormat, value))
        emit lookChanged();
}

void ChartValueAxis::setLineVisible(bool value)
{
    if (zem::assignChanged(m_lineVisible, value))
        emit lookChanged();
}

void ChartValueAxis::setGridVisible(bool value)
{
    if (zem::assignChanged(m_gridVisible, value))
        emit lookChanged();
}

void ChartValueAxis::setColor(const QColor &value)
{
    if (zem::assignChanged(m_color, value))
        emit lookChanged();
}

void ChartValueAxis::setLabelsColor(const QColor &value)
{
    if (zem::assignChanged(m_labelsColor, value))
        emit lookChanged();
}

void ChartValueAxis::setGridLineColor(const QColor &value)
{
    if (zem::assignChanged(m_gridLineColor, value))
        emit lookChanged();
}

void ChartValueAxis::setTitleText(const QString &value)
{
    if (zem::assignChanged(m_titleText, value))
        emit lookChanged();
}

QList<double> ChartValueAxis::ticks() const
{
    QList<double> ticks;
    ticks.reserve(m_tickCount);
    // Range 0 to 1 with 5 ticks gives 0, 0.25, 0.5, 0.75, 1. The last is m_max itself, so rounding
    // cannot leave it beside the end.
    for (int k = 0; k < m_tickCount; ++k)
        ticks.append(k == m_tickCount - 1 ? m_max : m_min + k * (m_max - m_min) / (m_tickCount - 1));
    return ticks;
}

QString ChartValueAxis::formatLabel(const QString &format, double value)
{
    // Text before and after one conversion; "%%" stands for a percent sign on either side.
    static const QRegularExpression conversion(QStringLiteral("^((?:[^%]|%%)*)%([-+ #0]*)(\\d{0,3})(?:\\.(\\d{1,2}))?([dieEfFgG])((?:[^%]|%%)*)$"));
    const QRegularExpressionMatch m = conversion.match(format);
    // NaN and infinities skip the format as well: the integer cast below is undefined for them.
    if (!m.hasMatch() || !std::isfinite(value))
        return QString::number(value);
    const QString before = m.captured(1).replace(QLatin1String("%%"), QLatin1String("%"));
    const QString after = m.captured(6).replace(QLatin1String("%%"), QLatin1String("%"));
    // The conversion without its letter, so that a length modifier can go in between: "%08.3f"
    // gives "%08.3".
    const QString conversionHead = QLatin1Char('%') + m.captured(2) + m.captured(3)
                                   + (m.captured(4).isEmpty() ? QString() : QLatin1Char('.') + m.captured(4));
    const QChar kind = m.captured(5).at(0);
    QString number;
    if (kind == QLatin1Char('d') || kind == QLatin1Char('i')) {
        // Beyond the range of a 64-bit integer the value is shown as it is.
        if (std::fabs(value) >= 9.2e18)
            return before + QString::number(value, 'f', 0) + after;
        // The argument is a long long, so the format must say "lld": "%d" with -2.7 runs as "%lld"
        // on -2.
        number = QString::asprintf(qPrintable(conversionHead + QLatin1String("lld")), static_cast<long long>(value));
    } else {
        number = QString::asprintf(qPrintable(conversionHead + kind), value);
    }
    return before + number + after;
}
