#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QStringList>

class QCheckBox;
class QVBoxLayout;
class QWidget;

// Tool window of the recorded-data viewer listing every curve as a check box in its colour.
// At most two boxes are ticked at a time (one curve per value axis). GUI thread only.
class CurveSelector : public QObject
{
    Q_OBJECT
public:
    explicit CurveSelector(QObject *parent = nullptr);
    ~CurveSelector() override;

    void setCurves(const QMap<QString, QPair<double, double>> &curves);
    void setColors(const QColor *colors, int count);
    QStringList selectedCurves() const;

    void show();
    void hide();
    bool isVisible() const;

    QWidget *window() const { return m_window; }
    QCheckBox *checkBox(const QString &name) const { return m_checkBoxes.value(name); }

    static QString styleSheetFor(const QColor &color);

signals:
    void selectionChanged(const QStringList &selectedCurves);

private slots:
    // Not connected to any box: a generic re-announcement of the present selection.
    void onCheckBoxToggled(bool checked);
    void onCheckBoxClicked();

private:
    void onBoxToggled(const QString &name, bool checked);

    QPointer<QWidget> m_window; // parented to the viewer window; deleteLater at destruction
    QVBoxLayout *m_contentLayout = nullptr; // owned by the window
    QMap<QString, QCheckBox *> m_checkBoxes; // owned by the window
    QMap<QString, QPair<double, double>> m_curveRanges;
    QList<QColor> m_colors;
};
