#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

namespace zem {
// Gives `member` the value; true when that changed it, so that a setter notifies only then.
template <class T> bool assignChanged(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}
} // namespace zem

// One value axis of a `ChartPlotItem`: its range, its evenly spaced ticks from min to max and how
// they are labelled and drawn. A range is taken only when min <= max and both are finite; setting
// min above max moves max along (and max below min moves min), as a chart user expects of an
// axis. GUI thread only.
class ChartValueAxis : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(double max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(int tickCount READ tickCount WRITE setTickCount NOTIFY lookChanged)
    Q_PROPERTY(QString labelFormat READ labelFormat WRITE setLabelFormat NOTIFY lookChanged)
    Q_PROPERTY(bool lineVisible READ lineVisible WRITE setLineVisible NOTIFY lookChanged)
    Q_PROPERTY(bool gridVisible READ gridVisible WRITE setGridVisible NOTIFY lookChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(QColor labelsColor READ labelsColor WRITE setLabelsColor NOTIFY lookChanged)
    Q_PROPERTY(QColor gridLineColor READ gridLineColor WRITE setGridLineColor NOTIFY lookChanged)
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY lookChanged)
public:
    explicit ChartValueAxis(QObject *parent = nullptr);

    double min() const { return m_min; }
    double max() const { return m_max; }
    int tickCount() const { return m_tickCount; }
    QString labelFormat() const { return m_labelFormat; }
    bool lineVisible() const { return m_lineVisible; }
    bool gridVisible() const { return m_gridVisible; }
    QColor color() const { return m_color; }
    QColor labelsColor() const { return m_labelsColor; }
    QColor gridLineColor() const { return m_gridLineColor; }
    QString titleText() const { return m_titleText; }

    void setMin(double min);
    void setMax(double max);
    Q_INVOKABLE void setRange(double min, double max);
    // At least two ticks: one at each end.
    void setTickCount(int count);
    void setLabelFormat(const QString &format);
    void setLineVisible(bool visible);
    void setGridVisible(bool visible);
    void setColor(const QColor &color);
    void setLabelsColor(const QColor &color);
    void setGridLineColor(const QColor &color);
    void setTitleText(const QString &text);

    // The tick values, min first, max last.
    QList<double> ticks() const;
    QString label(double value) const { return formatLabel(m_labelFormat, value); }

    // A printf-style format with one conversion ("%.2fs", "%d", "%.0f"): an integer conversion
    // takes the value cut toward zero. A format that is empty or holds no single numeric
    // conversion gives the value in the shortest plain form.
    static QString formatLabel(const QString &format, double value);

signals:
    void minChanged(double min);
    void maxChanged(double max);
    void rangeChanged(double min, double max);
    void lookChanged();

private:
    double m_min = 0;
    double m_max = 1;
    int m_tickCount = 5;
    QString m_labelFormat;
    bool m_lineVisible = true;
    bool m_gridVisible = true;
    QColor m_color = QColor(0xd6, 0xd6, 0xd6);
    QColor m_labelsColor = QColor(0x55, 0x55, 0x55);
    QColor m_gridLineColor = QColor(0xe0, 0xe0, 0xe0);
    QString m_titleText;
};
