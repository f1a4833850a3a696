// Redraw of the recorded-data viewer with 1,000,000 points in the time window: the viewer's
// reload (thin to at most 10000 points keeping each column's extremes, then replot), a replot of
// the thinned graph, and a replot of a graph holding all 1,000,000 points (QCustomPlot samples
// those itself). Read them against a 60 Hz frame (16.7 ms).
#include "DataView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cmath>
#include <qcustomplot.h>

namespace {

constexpr int kPoints = 1000000;

struct Series {
    QList<double> x;
    QList<double> y;
    Series()
    {
        x.reserve(kPoints);
        y.reserve(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            x.append(i * 0.04);
            y.append(std::sin(i / 500.0) + (i % 9973 == 0 ? 5.0 : 0.0));
        }
    }
};

const Series &series()
{
    static const Series s;
    return s;
}

QCPGraph *thinInto(QCustomPlot &plot, const Series &s, double lo, double hi, double *drawn)
{
    QCPGraph *graph = plot.graphCount() ? plot.graph(0) : plot.addGraph();
    const QList<qsizetype> taken = DataView::thinIndices(s.x.constData(), s.y.constData(), 0,
                                                         kPoints - 1, lo, hi,
                                                         DataView::MaxPointsPerCurve);
    QVector<double> keys;
    QVector<double> values;
    keys.reserve(taken.size());
    values.reserve(taken.size());
    for (qsizetype i : taken) {
        keys.append(s.x.at(i));
        values.append(s.y.at(i));
    }
    graph->setData(keys, values);
    *drawn = double(taken.size());
    return graph;
}

QCustomPlot *makePlot(const Series &s)
{
    auto *plot = new QCustomPlot; // deleted by the caller
    plot->resize(1000, 640);
    plot->setNotAntialiasedElements(QCP::aeAll);
    plot->xAxis->setRange(s.x.first(), s.x.last());
    plot->yAxis->setRange(-2, 7);
    return plot;
}

// What a drag's end costs: bisect, thin the window's 1,000,000 points, set the graph, replot.
void BM_ViewerReloadAndRedraw(benchmark::State &state)
{
    const Series &s = series();
    std::unique_ptr<QCustomPlot> plot(makePlot(s));
    double drawn = 0;
    for (auto _ : state) {
        thinInto(*plot, s, s.x.first(), s.x.last(), &drawn);
        plot->replot(QCustomPlot::rpImmediateRefresh);
    }
    state.counters["drawn_points"] = drawn;
}

// A replot with the thinned data in place (queued replots while nothing was reloaded).
void BM_ViewerRedrawThinned(benchmark::State &state)
{
    const Series &s = series();
    std::unique_ptr<QCustomPlot> plot(makePlot(s));
    double drawn = 0;
    thinInto(*plot, s, s.x.first(), s.x.last(), &drawn);
    for (auto _ : state)
        plot->replot(QCustomPlot::rpImmediateRefresh);
    state.counters["drawn_points"] = drawn;
}

void BM_ViewerRedrawAllPoints(benchmark::State &state)
{
    const Series &s = series();
    std::unique_ptr<QCustomPlot> plot(makePlot(s));
    plot->addGraph()->setData(QVector<double>(s.x.cbegin(), s.x.cend()),
                              QVector<double>(s.y.cbegin(), s.y.cend()), true);
    for (auto _ : state)
        plot->replot(QCustomPlot::rpImmediateRefresh);
    state.counters["drawn_points"] = kPoints;
}

} // namespace

BENCHMARK(BM_ViewerReloadAndRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerRedrawThinned)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerRedrawAllPoints)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
