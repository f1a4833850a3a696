/*
 * Builds a small tool window with one check box per curve name, keeps at most two of them ticked,
 * and reports the ticked names by signal. The boxes live in a map sorted by name, so the colours
 * given to setColors() and the names from selectedCurves() both follow name order. A tick runs
 * through onBoxToggled(), which may untick another box before the selection is announced.
 */
#include "CurveSelector.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Starts at o itself and climbs its parents; null when none is a widget, which leaves the tool
// window without a parent.
QWidget *nearestWidget(QObject *o)
{
    for (; o; o = o->parent()) {
        if (o->isWidgetType())
            return static_cast<QWidget *>(o);
    }
    return nullptr;
}

} // namespace

CurveSelector::CurveSelector(QObject *parent) : QObject(parent)
{
    m_window = new QWidget(nearestWidget(parent), Qt::Tool); // deleted by its parent or by us
    m_window->setWindowTitle(tr("曲线选择器"));
    m_window->setFixedSize(200, 400);
    auto *outer = new QVBoxLayout(m_window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(m_window);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    m_contentLayout = new QVBoxLayout(content);
    m_contentLayout->setSpacing(5);
    m_contentLayout->setContentsMargins(10, 10, 10, 10);
    scroll->setWidget(content);
}

CurveSelector::~CurveSelector()
{
    // The QPointer is null if the parent widget has already deleted the window.
    if (m_window)
        m_window->deleteLater();
}

QString CurveSelector::styleSheetFor(const QColor &color)
{
    return QStringLiteral(
               "QCheckBox { color: %1; font-weight: bold; } "
               "QCheckBox::indicator { width: 16px; height: 16px; } "
               "QCheckBox::indicator:checked { background-color: %1; border: 2px solid %1; } "
               "QCheckBox::indicator:unchecked { background-color: white; border: 2px solid %1; }")
        .arg(color.name(QColor::HexRgb));
}

void CurveSelector::setCurves(const QMap<QString, QPair<double, double>> &curves)
{
    // Replacing the boxes drops every tick without emitting selectionChanged, so the caller must
    // reset whatever it shows.
    m_curveRanges = curves;
    for (QCheckBox *box : std::as_const(m_checkBoxes)) {
        m_contentLayout->removeWidget(box);
        delete box;
    }
    m_checkBoxes.clear();
    int j = 0;
    for (auto it = m_curveRanges.cbegin(); it != m_curveRanges.cend(); ++it, ++j) {
        const QString name = it.key();
        auto *box = new QCheckBox(name); // reparented to the content widget by the layout
        // Colours from an earlier setColors() are reused by position; boxes beyond that list stay
        // unstyled.
        if (j < m_colors.size())
            box->setStyleSheet(styleSheetFor(m_colors.at(j)));
        connect(box, &QCheckBox::toggled, this,
                [this, name](bool checked) { onBoxToggled(name, checked); });
        m_checkBoxes.insert(name, box);
        m_contentLayout->addWidget(box);
    }
}

void CurveSelector::setColors(const QColor *colors, int count)
{
    m_colors.clear();
    for (int i = 0; i < count; ++i)
        m_colors.append(colors[i]);
    int j = 0;
    for (QCheckBox *box : std::as_const(m_checkBoxes)) {
        if (j >= count)
            break;
        box->setStyleSheet(styleSheetFor(m_colors.at(j++)));
    }
}

QStringList CurveSelector::selectedCurves() const
{
    QStringList ticked;
    for (auto it = m_checkBoxes.cbegin(); it != m_checkBoxes.cend(); ++it) {
        if (it.value()->isChecked())
            ticked.append(it.key());
    }
    return ticked;
}

void CurveSelector::onBoxToggled(const QString &name, bool checked)
{
    if (checked) {
        // The new tick already counts here, so three names mean one too many. The last other name
        // goes: with A and C ticked, ticking B unticks C. That setChecked(false) re-enters this
        // method, so selectionChanged is emitted twice, both times with A and B.
        const QStringList ticked = selectedCurves();
        if (ticked.size() > 2) {
            for (qsizetype i = ticked.size() - 1; i >= 0; --i) {
                if (ticked.at(i) != name) {
                    m_checkBoxes.value(ticked.at(i))->setChecked(false);
                    break;
                }
            }
        }
    }
    emit selectionChanged(selectedCurves());
}

void CurveSelector::show()
{
    if (m_window)
        m_window->show();
}

void CurveSelector::hide()
{
    if (m_window)
        m_window->hide();
}

bool CurveSelector::isVisible() const
{
    return m_window && m_window->isVisible();
}

void CurveSelector::onCheckBoxToggled(bool)
{
    emit selectionChanged(selectedCurves());
}

void CurveSelector::onCheckBoxClicked()
{
    // Clicks are handled through each box's own toggled connection.
}
