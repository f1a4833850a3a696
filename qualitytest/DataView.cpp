/*
 * Shows recorded curves in a plot with two value axes and lets a CurveSelector choose the visible
 * ones. An import goes through startImport(); its queued result reaches onImportFinished(), which
 * creates or rescales curves, clears the selection and rebuilds the selector. A tick then runs
 * onCurveSelectionChanged(), which sets visibility, divides the curves between the axes in
 * updateAxes() and has refresh() copy a thinned part of the importer's data into the graphs.
 * Releasing the left button after the X range has changed reloads them for the new range. Both
 * callers of refresh() check m_importing first, so a running import is not read.
 */
#include "DataView.h"
#include "QualityTestLog.h"

#include "CurveSelector.h"
#include "ImportDataHelper.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

namespace {

struct Split {
    QList<DataView::CurveInfo *> left;
    QList<DataView::CurveInfo *> right;
};

// Common range of the curves with a tenth of the span added at each end: 0 to 50 gives -5 to 55. A
// flat curve has no span, so its margin is 1 and a constant 7 is shown from 6 to 8.
QPair<double, double> axisRangeOf(const QList<DataView::CurveInfo *> &list)
{
    if (list.isEmpty())
        return {0.0, 100.0};
    double lo = list.first()->minValue;
    double hi = list.first()->maxValue;
    for (const DataView::CurveInfo *c : list) {
        lo = std::min(lo, c->minValue);
        hi = std::max(hi, c->maxValue);
    }
    double margin = (hi - lo) * 0.1;
    if (margin < 1e-6)
        margin = 1.0;
    return {lo - margin, hi + margin};
}

} // namespace

// The size must match the modulo 16 in onImportFinished(), where the 17th curve made starts again
// at the first colour.
const std::array<QColor, 16> &DataView::curvePalette()
{
    static const std::array<QColor, 16> palette = {
        QColor(0, 100, 0),    QColor(139, 0, 0),   QColor(0, 0, 139),    QColor(128, 0, 128),
        QColor(255, 140, 0),  QColor(0, 128, 128), QColor(128, 128, 0),  QColor(85, 107, 47),
        QColor(47, 79, 79),   QColor(220, 20, 60), QColor(72, 61, 139),  QColor(139, 0, 139),
        QColor(0, 100, 100),  QColor(100, 0, 100), QColor(100, 100, 0),  QColor(50, 50, 50),
    };
    return palette;
}

// On a dark background a dark colour keeps its hue and saturation but is raised to lightness 0.65,
// as happens to QColor(0, 100, 0), which has about 0.2. A grey has hue -1, which fromHslF()
// accepts, so it turns into a lighter grey.
QColor DataView::shownColour(const QColor &colour, const QColor &background)
{
    constexpr double minimumOnDark = 0.65;
    if (background.lightnessF() >= 0.5 || colour.lightnessF() >= minimumOnDark)
        return colour;
    return QColor::fromHslF(colour.hslHueF(), colour.hslSaturationF(), minimumOnDark);
}

DataView::DataView(QWidget *parent) : QMainWindow(parent)
{
    resize(1000, 700);

    m_toolBar = addToolBar(QString());
    m_hideAction = m_toolBar->addAction(QString());
    m_toolBar->addSeparator();
    m_reopenAction = m_toolBar->addAction(QString());
    m_toolBar->addSeparator();
    m_importAction = m_toolBar->addAction(QString());
    // Fills the empty action texts above. It can run before the plot exists because the axis
    // labels are skipped until the first import sets m_axesReady.
    retranslate();
    connect(m_hideAction, &QAction::triggered, this, [this] {
        if (m_curveSelector && m_curveSelector->isVisible())
            m_curveSelector->hide();
    });
    // An existing selector is only shown again, so its ticks survive being hidden.
    connect(m_reopenAction, &QAction::triggered, this, [this] {
        if (!m_curveSelector)
            showCurveSelector();
        else if (!m_curveSelector->isVisible())
            m_curveSelector->show();
    });
    connect(m_importAction, &QAction::triggered, this, [this] { importData(); });

    m_plot = new QCustomPlot(this);
    setCentralWidget(m_plot);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(true);
    statusBar()->addPermanentWidget(m_progressBar);
    m_progressBar->hide();

    m_plot->setNotAntialiasedElements(QCP::aeAll);
    m_plot->setNoAntialiasingOnDrag(true);
    connect(m_plot, &QCustomPlot::plottableClick, this, &DataView::onPlottableClick);
    connect(m_plot, &QCustomPlot::mouseRelease, this, &DataView::onMouseRelease);

    m_plot->xAxis->setRange(-10, 110);
    m_plot->yAxis->setRange(0, 100);
    m_plot->xAxis->setLabel(QString());
    m_plot->yAxis->setLabel(QString());
    m_plot->xAxis->grid()->setVisible(false);
    m_plot->yAxis->grid()->setVisible(false);
    m_plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    m_plot->axisRect()->setRangeDrag(Qt::Horizontal);
    m_plot->axisRect()->setRangeZoom(Qt::Horizontal);
    applyPaletteToPlot();
}

// The plot draws with its own pens and brushes, not the palette: they are taken from the window's
// palette (the theme's, set for every widget) now and whenever it changes.
void DataView::applyPaletteToPlot()
{
    const QPalette p = palette();
    const QColor text = p.color(QPalette::Active, QPalette::WindowText);
    const QColor grid = p.color(QPalette::Active, QPalette::Mid);
    m_plot->setBackground(p.brush(QPalette::Active, QPalette::Base));
    for (QCPAxis *axis : m_plot->axisRect()->axes()) {
        axis->setBasePen(QPen(text, 1));
        axis->setTickPen(QPen(text, 1));
        axis->setSubTickPen(QPen(text, 1));
        axis->setTickLabelColor(text);
        axis->setLabelColor(text);
        axis->grid()->setPen(QPen(grid, 1, Qt::DotLine));
        axis->grid()->setSubGridPen(QPen(grid, 1, Qt::DotLine));
        axis->grid()->setZeroLinePen(QPen(grid, 1, Qt::SolidLine));
    }
    m_plot->legend->setBrush(p.brush(QPalette::Active, QPalette::Base));
    m_plot->legend->setBorderPen(QPen(p.color(QPalette::Active, QPalette::Dark)));
    m_plot->legend->setTextColor(text);
    const QColor background = p.color(QPalette::Active, QPalette::Base);
    for (CurveInfo &c : m_curves) {
        QPen pen = c.graph->pen();
        // Derived from the stored colour, not from the present pen, so going from a dark theme
        // back to a light one restores the original colour.
        pen.setColor(shownColour(c.colour, background));
        c.graph->setPen(pen);
    }
    colourSelectorBoxes();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// The selector's boxes in their curves' pens, in name order, so box and curve always match.
void DataView::colourSelectorBoxes()
{
    if (!m_curveSelector)
        return;
    QMap<QString, QColor> byName;
    for (const CurveInfo &c : std::as_const(m_curves))
        byName.insert(c.name, c.graph->pen().color());
    // values() comes out in key order, the order in which setColors() walks its boxes, so the nth
    // colour meets the nth name.
    const QList<QColor> colours = byName.values();
    m_curveSelector->setColors(colours.constData(), int(colours.size()));
}

// The tool bar's texts, in the language the program shows now.
void DataView::retranslate()
{
    m_toolBar->setWindowTitle(tr("主工具栏"));
    m_hideAction->setText(tr("隐藏选择器"));
    m_hideAction->setToolTip(tr("隐藏曲线选择器窗口"));
    m_reopenAction->setText(tr("重新打开选择器"));
    m_reopenAction->setToolTip(tr("重新打开曲线选择器窗口"));
    m_importAction->setText(tr("导入数据"));
    m_importAction->setToolTip(tr("导入CSV数据文件"));
    if (m_axesReady) {
        m_leftAxis->setLabel(tr("左Y轴"));
        m_rightAxis->setLabel(tr("右Y轴"));
        m_plot->replot();
    }
}

void DataView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange && m_plot)
        applyPaletteToPlot();
    QMainWindow::changeEvent(event);
}

DataView::~DataView()
{
    // The importer goes first: its destructor waits for a running worker, whose queued signals
    // must not reach a half-destroyed window.
    m_importer.reset();
}

void DataView::ensureImporter()
{
    if (m_importer)
        return;
    m_importer = std::make_unique<ImportDataHelper>();
    // Queued, so the slots run from the window's event loop even if a worker emits, and not inside
    // startImport(): that method assigns m_importing after importFromCSV() returns and would
    // overwrite a flag already cleared by a slot.
    connect(m_importer.get(), &ImportDataHelper::importFinished, this, &DataView::onImportFinished,
            Qt::QueuedConnection);
    connect(m_importer.get(), &ImportDataHelper::importProgress, this, &DataView::onImportProgress,
            Qt::QueuedConnection);
    connect(m_importer.get(), &ImportDataHelper::importError, this, &DataView::onImportError,
            Qt::QueuedConnection);
}

bool DataView::importData()
{
    ensureImporter();
    m_importer->selectFile();
    return startImport();
}

bool DataView::importFile(const QString &path)
{
    ensureImporter();
    m_importer->acceptSelectedFile(path);
    return startImport();
}

bool DataView::startImport()
{
    m_importing = true;
    const bool started = m_importer->importFromCSV();
    // Only a running import clears the flag again; one that never started must not leave the
    // window refusing to reload.
    m_importing = started || m_importer->isBusy();
    if (!started && !m_importer->isBusy())
        statusBar()->showMessage(tr("未导入数据: 没有选择有效的文件"), 5000);
    return started;
}

void DataView::onImportProgress(int current, int total)
{
    // A total of zero would divide by zero. The product below is taken in double so that a large
    // count times 100 cannot overflow int; 30 of 40 gives 75.
    if (total <= 0)
        return;
    const int percent = int(double(current) * 100.0 / double(total));
    m_progressBar->setValue(percent);
    m_progressBar->setFormat(tr("正在导入数据... %1%").arg(percent));
    m_progressBar->show();
}

void DataView::onImportError(const QString &error)
{
    m_importing = false;
    m_progressBar->hide();
    qCWarning(lcQualityTest) << "recorded-data import failed:" << error;
    statusBar()->showMessage(tr("导入失败: %1").arg(error));
}

void DataView::onImportFinished()
{
    m_importing = false;
    const QStringList names = m_importer->availableSeriesNames();
    m_progressBar->hide();
    statusBar()->clearMessage();
    if (names.isEmpty())
        return;

    // Curves from earlier files are kept even if this file lacks them; they stay in the selector,
    // and refresh() empties their graphs when they are ticked.
    const QMap<QString, QPair<double, double>> ranges = m_importer->ranges();
    for (auto it = ranges.cbegin(); it != ranges.cend(); ++it) {
        auto existing = m_curves.find(it.key());
        if (existing != m_curves.end()) {
            // Scale by the file now loaded, not by the one the curve was first seen in.
            existing->minValue = it.value().first;
            existing->maxValue = it.value().second;
            continue;
        }
        // A curve keeps its colour for the window's life; new ones continue the palette, and
        // the selector is coloured from the curves' own pens, so box and curve always match.
        const QColor colour = curvePalette()[size_t(m_curvesMade++ % 16)];
        CurveInfo info;
        info.name = it.key();
        info.colour = colour;
        info.graph = m_plot->addGraph();
        info.graph->setName(it.key());
        info.graph->setVisible(false);
        info.graph->setPen(QPen(QBrush(shownColour(colour, palette().color(QPalette::Active, QPalette::Base))), 2,
                                Qt::SolidLine));
        info.tracer = new QCPItemTracer(m_plot); // owned by the plot
        info.tracer->setStyle(QCPItemTracer::tsCircle);
        info.tracer->setSize(12);
        info.tracer->setPen(QPen(Qt::red, 2));
        info.tracer->setBrush(Qt::yellow);
        info.tracer->setVisible(false);
        info.label = new QLabel(this);
        info.label->setStyleSheet(QStringLiteral(
            "background:rgba(255,255,255,220); color:black; font:12px 'Arial'; "
            "border:1px solid gray; padding:4px;"));
        info.label->setAlignment(Qt::AlignCenter);
        info.label->hide();
        info.valueAxis = m_plot->yAxis;
        info.minValue = it.value().first;
        info.maxValue = it.value().second;
        m_curves.insert(it.key(), info);
    }

    if (!m_axesReady && m_plot->axisRect()) {
        m_leftAxis = m_plot->yAxis;
        m_leftAxis->setVisible(true);
        m_leftAxis->setLabel(tr("左Y轴"));
        m_rightAxis = m_plot->axisRect()->axis(QCPAxis::atRight);
        m_rightAxis->setVisible(true);
        m_rightAxis->setLabel(tr("右Y轴"));
        m_rightAxis->grid()->setVisible(false);
        m_axesReady = true;
    }
    // The selector is rebuilt with every box unticked; show nothing the boxes do not say.
    onCurveSelectionChanged({});
    showCurveSelector();
}

void DataView::showCurveSelector()
{
    if (!m_plot || m_curves.isEmpty())
        return;
    if (!m_curveSelector) {
        m_curveSelector = new CurveSelector(this); // child of the window
        connect(m_curveSelector, &CurveSelector::selectionChanged, this,
                &DataView::onCurveSelectionChanged);
    }
    QMap<QString, QPair<double, double>> byName;
    for (const CurveInfo &c : std::as_const(m_curves))
        byName.insert(c.name, {c.minValue, c.maxValue});
    // setCurves() styles the new boxes by position from the old colour list, which may no longer
    // fit once a curve has been added, so the recolouring must come after it.
    m_curveSelector->setCurves(byName);
    colourSelectorBoxes();
    m_curveSelector->show();
}

void DataView::onCurveSelectionChanged(const QStringList &selected)
{
    for (CurveInfo &c : m_curves) {
        c.visible = selected.contains(c.name);
        if (c.graph)
            c.graph->setVisible(c.visible);
    }
    if (m_axesReady)
        updateAxes();
    for (CurveInfo &c : m_curves)
        c.tracer->setVisible(false);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
    for (CurveInfo &c : m_curves)
        c.label->hide();
    // While an import runs the importer is not read; onImportFinished() clears the selection once
    // series have been loaded.
    if (!selected.isEmpty() && !m_importing)
        refresh();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void DataView::updateAxes()
{
    if (!m_axesReady || !m_plot)
        return;
    QList<CurveInfo *> shown;
    for (CurveInfo &c : m_curves) {
        if (c.visible && c.graph)
            shown.append(&c);
    }
    if (shown.isEmpty())
        return;
    double m = shown.first()->minValue;
    double M = shown.first()->maxValue;
    for (const CurveInfo *c : shown) {
        m = std::min(m, c->minValue);
        M = std::max(M, c->maxValue);
    }
    // Each curve's own middle is compared with the middle of the range they span together. Curves
    // of 0 to 10 and 90 to 100 give a centre of 50, so the first (5) goes left and the second (95)
    // right, and neither is flattened by the other's scale.
    const double centre = (m + M) / 2.0;
    Split split;
    for (CurveInfo *c : shown)
        ((c->minValue + c->maxValue) / 2.0 <= centre ? split.left : split.right).append(c);
    // All middles on one side, as with two equal ranges, would leave an axis unused, so the list
    // is cut in half by order instead. A single curve gives half = 0 and goes to the right axis.
    if (split.left.isEmpty() || split.right.isEmpty()) {
        const QList<CurveInfo *> all = split.left.isEmpty() ? split.right : split.left;
        const qsizetype half = all.size() / 2;
        split.left = all.first(half);
        split.right = all.sliced(half);
    }
    if (!split.left.isEmpty()) {
        const auto r = axisRangeOf(split.left);
        m_leftAxis->setRange(r.first, r.second);
    }
    if (!split.right.isEmpty()) {
        const auto r = axisRangeOf(split.right);
        m_rightAxis->setRange(r.first, r.second);
    }
    if (m_leftAxis && m_rightAxis) {
        for (CurveInfo *c : split.left) {
            c->graph->setValueAxis(m_leftAxis);
            c->valueAxis = m_leftAxis;
        }
        for (CurveInfo *c : split.right) {
            c->graph->setValueAxis(m_rightAxis);
            c->valueAxis = m_rightAxis;
        }
    }
}

// Returns ascending indices, at most maxPoints of them, from the inclusive span first to last. A
// long span is cut into columns of equal width in x, and each occupied column keeps its lowest and
// highest point, so narrow peaks survive that taking every nth point could miss. x must ascend,
// because a column is closed as soon as a point falls into another one.
QList<qsizetype> DataView::thinIndices(const double *x, const double *y, qsizetype first,
                                       qsizetype last, double lo, double hi, int maxPoints)
{
    QList<qsizetype> out;
    const qsizetype count = last - first + 1;
    if (count <= 0 || maxPoints <= 0)
        return out;
    if (count <= maxPoints) {
        out.reserve(count);
        for (qsizetype i = first; i <= last; ++i)
            out.append(i);
        return out;
    }
    // Two places are kept for the end points and each column may use two more: maxPoints 10 gives
    // 4 columns and at most 4 * 2 + 2 = 10 indices.
    const qsizetype columns = (maxPoints - 2) / 2;
    // A limit of three or less leaves no room for a column, so the indices are spread evenly: 10
    // points with maxPoints 3 give offsets 0, 3 and 6.
    if (columns < 1) {
        for (int i = 0; i < maxPoints; ++i)
            out.append(first + qsizetype(double(i) * (double(count) / maxPoints)));
        return out;
    }
    out.reserve(2 * columns + 2);
    out.append(first);
    const double width = hi > lo ? hi - lo : 1.0;
    qsizetype column = -1;
    qsizetype lowAt = -1;
    qsizetype highAt = -1;
    auto flush = [&] {
        if (lowAt < 0)
            return;
        // Lowest and highest are written in index order, whichever came first, to keep the output
        // ascending; a column where both are the same point gives one index.
        const qsizetype a = std::min(lowAt, highAt);
        const qsizetype b = std::max(lowAt, highAt);
        out.append(a);
        if (b != a)
            out.append(b);
    };
    // With lo 0, hi 100 and 4 columns, x = 30 falls in column 1, while x = 100 computes to 4 and
    // is clamped to 3, the last one.
    for (qsizetype i = first + 1; i < last; ++i) {
        const qsizetype c = std::clamp<qsizetype>(
            qsizetype(std::floor((x[i] - lo) / width * double(columns))), 0, columns - 1);
        if (c != column) {
            flush();
            column = c;
            lowAt = highAt = i;
            continue;
        }
        if (y[i] < y[lowAt])
            lowAt = i;
        if (y[i] > y[highAt])
            highAt = i;
    }
    // The final column has no successor to close it.
    flush();
    out.append(last);
    return out;
}

// Works in two passes: the first clears visible graphs that have no data in the loaded file and
// takes the last visible curve with data as reference, the second thins and sets the points.
void DataView::refresh()
{
    if (!m_importer)
        return;
    const double lo = m_dataWindow.first;
    const double hi = m_dataWindow.second;

    Points reference;
    bool haveReference = false;
    for (const CurveInfo &c : std::as_const(m_curves)) {
        if (!c.visible || !c.graph)
            continue;
        Points p = m_importer->getSeriesData(c.name);
        if (!p.x.isEmpty()) {
            reference = std::move(p);
            haveReference = true;
        } else {
            // No data in the loaded file: never keep showing another file's points.
            c.graph->data()->clear();
        }
    }
    if (!haveReference)
        return;
    // The reference's point count inside the window, capped at MaxPointsPerCurve, is the limit for
    // every visible curve, so a more densely sampled one is thinned to match.
    const auto refFirst = std::lower_bound(reference.x.cbegin(), reference.x.cend(), lo);
    const auto refAfter = std::upper_bound(refFirst, reference.x.cend(), hi);
    const int maxPoints = int(std::min<qsizetype>(refAfter - refFirst, MaxPointsPerCurve));

    for (CurveInfo &c : m_curves) {
        if (!c.visible || !c.graph)
            continue;
        const Points p = m_importer->getSeriesData(c.name);
        if (p.x.isEmpty())
            continue;
        // Binary search, so x must be ascending. With x = 0, 10, ... 100 and a window of 25 to 55,
        // first is 3 (x = 30) and after is 6 (x = 60).
        const qsizetype first = std::lower_bound(p.x.cbegin(), p.x.cend(), lo) - p.x.cbegin();
        const qsizetype after = std::upper_bound(p.x.cbegin(), p.x.cend(), hi) - p.x.cbegin();
        // The span reaches the first point beyond hi, so the line runs on to the edge.
        const qsizetype last = std::min(after, p.x.size() - 1);
        QVector<double> keys;
        QVector<double> values;
        // If every point lies before the window, first equals the size and is no valid index; the
        // graph is then given empty data.
        if (maxPoints > 0 && first < p.x.size()) {
            const QList<qsizetype> taken =
                thinIndices(p.x.constData(), p.y.constData(), first, last, lo, hi, maxPoints);
            keys.reserve(taken.size());
            values.reserve(taken.size());
            for (qsizetype i : taken) {
                keys.append(p.x.at(i));
                values.append(p.y.at(i));
            }
        }
        c.graph->setData(keys, values);
    }
}

void DataView::onMouseRelease(QMouseEvent *event)
{
    if (m_importing)
        return;
    const QCPRange range = m_plot->xAxis->range();
    if (std::abs(range.lower - m_dataWindow.first) < 1e-6
        && std::abs(range.upper - m_dataWindow.second) < 1e-6)
        return;
    if (event->button() == Qt::LeftButton) {
        m_dataWindow = {range.lower, range.upper};
        // The plot reports a click on a curve after this signal, with a point index into the
        // graph's present data; reload only once that click has been handled.
        QMetaObject::invokeMethod(this, [this] {
            // Checked again because an import may have started between the release and this queued
            // call.
            if (m_importing)
                return;
            refresh();
            m_plot->replot(QCustomPlot::rpQueuedReplot);
        }, Qt::QueuedConnection);
    }
}

void DataView::onPlottableClick(QCPAbstractPlottable *plottable, int dataIndex, QMouseEvent *)
{
    if (!m_plot || !m_importer)
        return;
    auto *graph = qobject_cast<QCPGraph *>(plottable);
    // The index refers to the thinned points the graph holds now, not to the importer's full
    // series.
    if (!graph || dataIndex >= graph->dataCount())
        return;
    const auto point = graph->data()->at(std::max(dataIndex, 0));
    showPointLabel(point->key, point->value, graph->name());
}

void DataView::showPointLabel(double x, double y, const QString &name)
{
    const auto it = m_curves.constFind(name);
    if (it == m_curves.cend())
        return;
    const CurveInfo &c = it.value();
    // Setting the graph also ties the tracer to that graph's axes, which updateAxes() may have
    // changed since the last click.
    c.tracer->setGraph(c.graph);
    c.tracer->setGraphKey(x);
    c.tracer->setVisible(true);
    c.label->setText(tr("曲线: %1\nX: %2\nY: %3")
                         .arg(name, QString::number(x, 'f', 3), QString::number(y, 'f', 3)));
    c.label->adjustSize();
    const int px = int(m_plot->xAxis->coordToPixel(x));
    // Y must be converted with the axis the graph is drawn on, since the two axes usually have
    // different ranges.
    QCPAxis *valueAxis =
        (m_axesReady && m_rightAxis && c.graph->valueAxis() == m_rightAxis) ? m_rightAxis
                                                                            : m_plot->yAxis;
    const int py = int(valueAxis->coordToPixel(y));
    // The plot may not start at the window's origin (tool bar); place the label in window space.
    const QPoint at = m_plot->mapTo(this, QPoint(px, py));
    // Centred over the point with its bottom edge 10 pixels above it; adjustSize() has to run
    // first so that width and height fit the new text.
    c.label->move(at.x() - c.label->width() / 2, at.y() - c.label->height() - 10);
    c.label->show();
    c.label->raise();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}
