// The wave chart windows fed at 25 Hz in real time: 1, 4 or 8 open windows (`WinChartViews`, four
// charts each, torque shown), every chart already at its 2000-point cap. Per window it prints the
// samples drawn a second (a sample counts once a frame that holds it is on screen; 25 is all of
// them), the samples delivered a second, the frames a second, the cores the whole process used and
// the memory each window holds. Beside it, in the same run: the chart view as it was before (a Qt
// Charts chart view that paints its series on the GUI thread, bench/reference/QtChartsChartView.qml,
// put in the windows' place by a URL interceptor) and QCustomPlot drawing the same four charts of
// 2000 points in a QQuickPaintedItem. Two probes: each curve a bare scene-graph line strip in a Qt
// Quick window of the same size (no axes' labels), and that window with no curves at all, redrawn
// once a sample, which is the least any way of drawing can cost here. Third, the real window with
// bare line strips in the chart view's place (bench/reference/LineStripChartView.qml, the series
// the chart view shows): the window's frame, header, buttons and feeding are the same, so the
// difference is the chart view's own. `--main PATH` adds the chart view of another build's bench
// (main's tree, built apart) as the last row. Last, the CPU time per
// sample and window when every sample is drawn before the next. Each figure comes from a process
// of its own, so that no run inherits another's heap. At the end each window count's figures of
// the chart view are set beside their goals: every sample drawn (at least 24 a second), the CPU
// per sample within 1.5 times the line strip probe's and the memory per window within 1.5 times
// the empty window's. Run it under Xvfb with Mesa (llvmpipe renders in software):
//   tests/qml/xvfb-run.sh -a -s "-screen 0 1600x1200x24" env QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
//       taskset -c 2-7 build/bench/bench_chart_windows [--seconds S] [--main OTHER/bench_chart_windows]
// ZEM_BENCH_HIDE (see hideItems) hides parts of the windows, to find what each costs.
#include "AppHostSupport.h"
#include "BenchSupport.h"
#include "ControllerTable.h"
#include "MotorData.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOffscreenSurface>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlAbstractUrlInterceptor>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <qcustomplot.h>
#include <unistd.h>
#include <vector>

namespace {

const char *kHost = R"(
import QtQuick
import QtQuick.Window
import "qrc:/qml/components"
import "qrc:/qml/UserDef/Dialog"
Item {
    id: mainWindow
    width: 1280; height: 720
    GlobalConfig { id: gConfig }
    property int count: 0
    property var windows: []
    Instantiator {
        model: mainWindow.count
        delegate: WinChartViews {
            dialogCtrlId: 100 + index
            dialogCtrlName: "J" + index
            x: 40 * index; y: 30 * index
            visible: true
        }
        onObjectAdded: function (index, object) {
            object.opened()
            mainWindow.windows.push(object)
        }
    }
    // The samples 0 .. count - 1 of sample() in one batch per series, so that every chart starts
    // at its cap without a slow start.
    function fill(count) {
        var cur = [], spd = [], pos = [], tq = [], tar = []
        for (var n = 0; n < count; ++n) {
            var t = n * 0.04
            cur.push(Math.trunc(800 * Math.sin(t)))
            spd.push(Math.trunc(500 + 50 * Math.sin(3 * t)))
            pos.push(n * 1000)
            tq.push(Math.trunc(100 * Math.cos(t)))
            tar.push([2, 500])
        }
        for (var i = 0; i < windows.length; ++i) {
            var w = windows[i]
            w.chartView_current.addValueTarMul(tar, 1)
            w.chartView_current.addValueMul(cur)
            w.chartView_speed.addValueTarMul(tar, 2)
            w.chartView_speed.addValueMul(spd)
            w.chartView_position.addValueTarMul(tar, 3)
            w.chartView_position.addValueMul(pos)
            w.chartView_torque.addValueMul(tq)
        }
    }
}
)";

constexpr int kFilled = 2100; // past the 2000-point cap of every series
constexpr int kPeriodMs = 40; // 25 Hz
constexpr int kPointCap = 2000;
constexpr double kStepX = 0.04;

MotorData sample(int n)
{
    MotorData d;
    const double t = n * kStepX;
    d.current = 800 * std::sin(t);
    d.currentKalman = d.current + 20;
    d.speed = 500 + 50 * std::sin(3 * t);
    d.position = n * 1000;
    d.torque = 100 * std::cos(t);
    d.runModePara = {2, 500, 0}; // speed mode: a target on current, speed and position
    return d;
}

double residentMb()
{
    FILE *f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What one window showed: `fed` is written by the GUI thread, the others where the frame is made
// (the render thread under the threaded loop).
struct FrameTrack {
    std::atomic<int> fed{0};
    std::atomic<int> synced{0};
    std::atomic<int> drawn{0};
    std::atomic<int> frames{0};
};

void track(QQuickWindow *w, FrameTrack *t)
{
    QObject::connect(w, &QQuickWindow::afterSynchronizing, w, [t] { t->synced = t->fed.load(); },
                     Qt::DirectConnection);
    QObject::connect(w, &QQuickWindow::frameSwapped, w, [t] {
        t->drawn = t->synced.load();
        ++t->frames;
    }, Qt::DirectConnection);
}

// For finding what a window's parts cost: hides the items whose object name is one of `names` or
// whose class name starts with it ("QQuickText"); "Parent>Child" hides a Child whose parent item is
// a Parent (class names), "CChartView>QQuickText" the charts' labels. The names come from
// ZEM_BENCH_HIDE, comma separated.
void hideItems(QQuickItem *item, const QStringList &names)
{
    const auto classIs = [](const QQuickItem *i, const QString &name) {
        return i && QString::fromLatin1(i->metaObject()->className()).startsWith(name);
    };
    for (const QString &name : names) {
        const QStringList parts = name.split(QLatin1Char('>'));
        const bool match = parts.size() == 1 ? item->objectName() == name || classIs(item, name)
                                             : classIs(item, parts.at(1)) && classIs(item->parentItem(), parts.at(0));
        if (match)
            item->setVisible(false);
    }
    for (QQuickItem *child : item->childItems())
        hideItems(child, names);
}

// Puts another chart view in place of the application's one.
class BeforeViewInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    explicit BeforeViewInterceptor(QUrl before) : m_before(std::move(before)) {}
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile && url.path().endsWith(QStringLiteral("/qml/components/CChartView.qml")))
            return m_before;
        return url;
    }

private:
    QUrl m_before;
};

// One of the four charts drawn by QCustomPlot: a line of at most 2000 points whose legend shows
// the newest value, an X window that jumps forward as Qt Charts' scroll does, a Y range from the
// running extremes.
class CustomPlotChart : public QQuickPaintedItem
{
public:
    CustomPlotChart(const QString &name, const QColor &color, QQuickItem *parent) : QQuickPaintedItem(parent), m_name(name)
    {
        m_plot.resize(1214, 230);
        m_plot.legend->setVisible(true);
        m_graph = m_plot.addGraph();
        m_graph->setPen(QPen(color, 1.5));
        m_graph->setName(name);
        m_plot.xAxis->setRange(0, 40);
    }
    void add(double x, double y)
    {
        m_graph->addData(x, y);
        if (m_graph->dataCount() > kPointCap)
            m_graph->data()->removeBefore(m_graph->data()->at(m_graph->dataCount() - kPointCap)->key);
        m_graph->setName(m_name + QStringLiteral(" =") + QString::number(y));
        m_min = std::min(m_min, y);
        m_max = std::max(m_max, y);
        m_plot.yAxis->setRange(m_min, m_max + 0.1 * (m_max - m_min));
        const QCPRange r = m_plot.xAxis->range();
        if (x > r.upper)
            m_plot.xAxis->setRange(r.lower + r.size() / 6, r.upper + r.size() / 6);
        polish();
        update();
    }
    // The plot is a widget: it draws on the GUI thread, before the frame, as its own replot does;
    // paint() (on the render thread) only copies the picture.
    void updatePolish() override
    {
        const QSize size{int(width()), int(height())};
        if (m_image.size() != size)
            m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::white);
        QCPPainter cp(&m_image);
        m_plot.toPainter(&cp, size.width(), size.height());
        cp.end();
    }
    void paint(QPainter *painter) override { painter->drawImage(0, 0, m_image); }

private:
    QString m_name;
    QCustomPlot m_plot;
    QCPGraph *m_graph = nullptr;
    QImage m_image;
    double m_min = 0;
    double m_max = 0;
};

struct CustomPlotWindow {
    QQuickWindow window;
    std::unique_ptr<QQuickItem> area;
    std::vector<CustomPlotChart *> charts; // children of `area`

    explicit CustomPlotWindow(int index)
    {
        window.resize(1240, 640);
        window.setPosition(40 * index, 30 * index);
        area = std::make_unique<QQuickItem>();
        area->setParentItem(window.contentItem());
        area->setClip(true);
        area->setPosition(QPointF(13, 66 + 53));
        area->setSize(QSizeF(1214, 640 - 66 - 53 - 13));
        const char *names[] = {"电流", "速度", "位置", "扭矩"};
        const QColor colors[] = {"#05ACFF", "#FF67FC", "#4AD55D", "#FF5900"};
        for (int i = 0; i < 4; ++i) {
            auto *c = new CustomPlotChart(QString::fromUtf8(names[i]), colors[i], area.get());
            c->setPosition(QPointF(0, i * 232));
            c->setSize(QSizeF(1214, 230));
            charts.push_back(c);
        }
        window.show();
    }
    void feed(int n, const MotorData &d)
    {
        const double x = n * kStepX;
        charts[0]->add(x, d.current);
        charts[1]->add(x, d.speed);
        charts[2]->add(x, double(d.position));
        charts[3]->add(x, d.torque);
    }
};


// The probe for drawing the series another way: each curve a QQuickItem whose scene-graph node is
// a line strip of its newest 2000 points, rebuilt once a frame, with the legend reading in a Text
// beside it. It has no axes' labels; it measures what the curves alone cost on this renderer.
class LineStripProbe : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER m_color)
    Q_PROPERTY(double newest READ newest NOTIFY newestChanged)
public:
    explicit LineStripProbe(QQuickItem *parent = nullptr) : QQuickItem(parent) { setFlag(ItemHasContents); }
    double newest() const { return m_points.empty() ? 0 : m_points.back().y(); }
    Q_INVOKABLE void add(double x, double y)
    {
        m_points.push_back(QPointF(x, y));
        if (m_points.size() > size_t(2 * kPointCap))
            m_points.erase(m_points.begin(), m_points.end() - kPointCap);
        // The Y range changes only when a value leaves it, with a tenth of headroom.
        if (y < m_yMin || y > m_yMax) {
            m_min = std::min(m_min, y);
            m_max = std::max(m_max, y);
            const double room = 0.1 * (m_max - m_min);
            m_yMin = m_min - room;
            m_yMax = m_max + room;
        }
        if (x > m_xMax) {
            m_xMin += 40.0 / 6;
            m_xMax += 40.0 / 6;
        }
        emit newestChanged();
        update();
    }

signals:
    void newestChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        auto *node = static_cast<QSGGeometryNode *>(old);
        const int n = int(std::min(m_points.size(), size_t(kPointCap)));
        if (!node) {
            node = new QSGGeometryNode;
            auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), n);
            geometry->setDrawingMode(QSGGeometry::DrawLineStrip);
            geometry->setLineWidth(1.5);
            node->setGeometry(geometry);
            node->setFlag(QSGNode::OwnsGeometry);
            auto *material = new QSGFlatColorMaterial;
            material->setColor(m_color);
            node->setMaterial(material);
            node->setFlag(QSGNode::OwnsMaterial);
        }
        QSGGeometry *geometry = node->geometry();
        if (geometry->vertexCount() != n)
            geometry->allocate(n);
        const double sx = width() / (m_xMax - m_xMin);
        const double sy = m_yMax > m_yMin ? height() / (m_yMax - m_yMin) : 0;
        QSGGeometry::Point2D *v = geometry->vertexDataAsPoint2D();
        const QPointF *p = m_points.data() + (m_points.size() - size_t(n));
        for (int i = 0; i < n; ++i)
            v[i].set(float((p[i].x() - m_xMin) * sx), float(height() - (p[i].y() - m_yMin) * sy));
        node->markDirty(QSGNode::DirtyGeometry);
        return node;
    }

private:
    QColor m_color = Qt::black;
    std::vector<QPointF> m_points;
    double m_min = 0, m_max = 0, m_yMin = 0, m_yMax = 0;
    double m_xMin = 0, m_xMax = 40;
};

const char *kProbeWindow = R"(
import QtQuick
import QtQuick.Window
import BenchProbe
Window {
    width: 1240; height: 640; visible: true
    color: "#FFFFFF"
    Column {
        x: 13; y: 66 + 53; spacing: 2
        Repeater {
            model: [["电流", "#05ACFF", "#FEA6A7"], ["速度", "#FF67FC", "#7D60FF"],
                    ["位置", "#4AD55D", "#FF6465"], ["扭矩", "#FF5900", "#FF5900"]]
            Rectangle {
                width: 1214; height: 230
                color: "#F4F6FA"
                property alias value: value
                property alias target: target
                LineStripProbe { id: target; objectName: "target"; x: 40; y: 30; width: parent.width - 60; height: parent.height - 60; color: modelData[2] }
                LineStripProbe { id: value; objectName: "value"; x: 40; y: 30; width: parent.width - 60; height: parent.height - 60; color: modelData[1] }
                Text { x: 400; y: 6; text: modelData[0] + " =" + value.newest; color: "#333333" }
            }
        }
    }
}
)";

struct RunResult {
    double drawnMin = 0;
    double drawnMean = 0;
    double delivered = 0;
    double frames = 0;
    double cores = 0;
    double mbPerWindow = 0;
    double cpuMsPerSample = 0; // per window, a sample fed and drawn at a time
};

bool drawAll(const QList<QQuickWindow *> &windows)
{
    for (QQuickWindow *w : windows)
        w->update();
    QEventLoop loop;
    int left = int(windows.size());
    QList<QMetaObject::Connection> links;
    for (QQuickWindow *w : windows)
        links << QObject::connect(w, &QQuickWindow::frameSwapped, &loop, [&left, &loop] {
            if (--left == 0)
                loop.quit();
        }, Qt::QueuedConnection);
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    const bool ok = loop.exec() == 0;
    for (const auto &c : links)
        QObject::disconnect(c);
    return ok;
}

// Feeds every window at 25 Hz for `seconds` and reads what was drawn.
RunResult measure(const QList<QQuickWindow *> &windows, std::vector<std::unique_ptr<FrameTrack>> &tracks,
                  const std::function<void(int)> &feedAll, int &n, double seconds, double rssBefore)
{
    for (int i = 0; i < 3; ++i)
        drawAll(windows);
    spin(500);
    std::vector<int> fed0, drawn0, frames0;
    for (auto &t : tracks) {
        fed0.push_back(t->fed);
        drawn0.push_back(t->drawn);
        frames0.push_back(t->frames);
    }
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(kPeriodMs);
    QObject::connect(&ticker, &QTimer::timeout, [&] { feedAll(n++); });
    const double cpu0 = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    ticker.start();
    spin(int(seconds * 1000));
    ticker.stop();
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = processCpuSeconds() - cpu0;

    RunResult r;
    r.drawnMin = 1e9;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const double drawn = (tracks[i]->drawn - drawn0[i]) / elapsed;
        r.drawnMin = std::min(r.drawnMin, drawn);
        r.drawnMean += drawn / double(tracks.size());
        r.delivered += (tracks[i]->fed - fed0[i]) / elapsed / double(tracks.size());
        r.frames += (tracks[i]->frames - frames0[i]) / elapsed / double(tracks.size());
    }
    r.cores = cpu / elapsed;
    r.mbPerWindow = (residentMb() - rssBefore) / double(windows.size());

    // The CPU time of a sample, each drawn before the next: the cost without the wait for the
    // 25 Hz clock, which a loaded machine disturbs less than the rates above.
    constexpr int kTicks = 40;
    const double tickCpu0 = processCpuSeconds();
    for (int i = 0; i < kTicks; ++i) {
        feedAll(n++);
        QCoreApplication::processEvents();
        drawAll(windows);
    }
    r.cpuMsPerSample = 1000.0 * (processCpuSeconds() - tickCpu0) / kTicks / double(windows.size());
    return r;
}

// Feeds the samples that bring every chart to its cap one by one, then measures.
RunResult fillAndMeasure(const QList<QQuickWindow *> &windows, std::vector<std::unique_ptr<FrameTrack>> &tracks,
                         const std::function<void(int)> &feedAll, double seconds, double rssBefore)
{
    int n = 0;
    for (; n < kFilled; ++n)
        feedAll(n);
    QCoreApplication::processEvents();
    return measure(windows, tracks, feedAll, n, seconds, rssBefore);
}

// `replacement` names a file of bench/reference/ that takes the chart view's place, or is empty.
RunResult runWinChartViews(int count, const QString &replacement, double seconds, const QWindow *warmUp)
{
    QTemporaryDir folder;
    std::unique_ptr<QQmlEngine> engine;
    CompositeSys *facade = nullptr;
    const double rss0 = residentMb();
    std::unique_ptr<BeforeViewInterceptor> interceptor;
    makeAppEngine(engine, facade, folder.path());
    if (!replacement.isEmpty()) {
        const QString file = QStringLiteral(ZEM_BENCH_SOURCE_DIR "/reference/") + replacement;
        interceptor = std::make_unique<BeforeViewInterceptor>(QUrl::fromLocalFile(file));
        engine->addUrlInterceptor(interceptor.get());
    }
    QQmlComponent component(engine.get());
    component.setData(kHost, QUrl(QStringLiteral("qrc:/bench/ChartWindows.qml")));
    if (!component.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return {};
    }
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{QStringLiteral("count"), count}}));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return {};
    }
    QCoreApplication::processEvents();
    QList<QQuickWindow *> windows;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *q = qobject_cast<QQuickWindow *>(w); q && q != warmUp && q->isVisible())
            windows << q;
    if (windows.size() != count) {
        std::fprintf(stderr, "%lld of %d windows opened\n", qint64(windows.size()), count);
        return {};
    }
    // The joint id of each window, in the order of `windows`.
    std::vector<int> ids;
    std::vector<std::unique_ptr<FrameTrack>> tracks;
    const QStringList hidden = qEnvironmentVariable("ZEM_BENCH_HIDE").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QQuickWindow *w : windows) {
        ids.push_back(w->property("dialogCtrlId").toInt());
        if (QObject *torque = w->findChild<QObject *>(QStringLiteral("check_showTorque")))
            torque->setProperty("checked", true);
        hideItems(w->contentItem(), hidden);
        tracks.push_back(std::make_unique<FrameTrack>());
        track(w, tracks.back().get());
    }
    auto feedAll = [&](int n) {
        const MotorData d = sample(n);
        for (size_t i = 0; i < ids.size(); ++i) {
            emit facade->sigMotorDataRspToDialog(ids[i], d);
            ++tracks[i]->fed;
        }
    };
    QMetaObject::invokeMethod(root.get(), "fill", Q_ARG(QVariant, kFilled));
    int n = kFilled;
    QCoreApplication::processEvents();
    const RunResult r = measure(windows, tracks, feedAll, n, seconds, rss0);
    root.reset();
    controllertable::clear();
    return r;
}

RunResult runCustomPlot(int count, double seconds)
{
    const double rss0 = residentMb();
    // Left to the process exit, which follows the figures: the plots' teardown is no part of them.
    auto &owned = *new std::vector<std::unique_ptr<CustomPlotWindow>>;
    QList<QQuickWindow *> windows;
    std::vector<std::unique_ptr<FrameTrack>> tracks;
    for (int i = 0; i < count; ++i) {
        owned.push_back(std::make_unique<CustomPlotWindow>(i));
        windows << &owned.back()->window;
        tracks.push_back(std::make_unique<FrameTrack>());
        track(windows.back(), tracks.back().get());
    }
    auto feedAll = [&](int n) {
        const MotorData d = sample(n);
        for (size_t i = 0; i < owned.size(); ++i) {
            owned[i]->feed(n, d);
            ++tracks[i]->fed;
        }
    };
    return fillAndMeasure(windows, tracks, feedAll, seconds, rss0);
}


// `curvesShown` false draws the same windows with no curves, each redrawn once a sample: what a
// window of this size costs on the renderer whatever draws its curves.
RunResult runLineStrip(int count, double seconds, bool curvesShown)
{
    const double rss0 = residentMb();
    // Left to the process exit, as the QCustomPlot windows are.
    auto *engine = new QQmlEngine;
    QQmlComponent component(engine);
    component.setData(kProbeWindow, QUrl(QStringLiteral("qrc:/bench/ProbeWindow.qml")));
    QList<QQuickWindow *> windows;
    std::vector<std::unique_ptr<FrameTrack>> tracks;
    std::vector<std::vector<LineStripProbe *>> curves; // per window: value, target of each chart
    for (int i = 0; i < count; ++i) {
        auto *w = qobject_cast<QQuickWindow *>(component.create());
        if (!w) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return {};
        }
        w->setPosition(40 * i, 30 * i);
        windows << w;
        tracks.push_back(std::make_unique<FrameTrack>());
        track(w, tracks.back().get());
        // A Repeater's items are the column's child items, not its QObject children.
        QList<LineStripProbe *> all;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (auto *l = qobject_cast<LineStripProbe *>(item))
                all << l;
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(w->contentItem());
        std::vector<LineStripProbe *> lines;
        for (LineStripProbe *l : all)
            if (l->objectName() == QLatin1String("value"))
                lines.push_back(l);
        for (LineStripProbe *l : all)
            if (l->objectName() == QLatin1String("target"))
                lines.push_back(l);
        curves.push_back(lines);
    }
    auto feedAll = [&](int n) {
        const MotorData d = sample(n);
        const double x = n * kStepX;
        const double values[] = {d.current, d.speed, double(d.position), d.torque};
        const double targets[] = {0, 500, 0, 0};
        for (size_t i = 0; i < curves.size(); ++i) {
            if (!curvesShown) {
                windows[int(i)]->update();
                ++tracks[i]->fed;
                continue;
            }
            for (size_t c = 0; c < 4 && c < curves[i].size(); ++c)
                curves[i][c]->add(x, values[c]);
            for (size_t c = 4; c < 7 && c < curves[i].size(); ++c)
                curves[i][c]->add(x, targets[c - 4]);
            ++tracks[i]->fed;
        }
    };
    return fillAndMeasure(windows, tracks, feedAll, seconds, rss0);
}

const char *kViews[] = {"CChartView", "before (Qt Charts)", "QCustomPlot", "line strip probe", "window alone",
                        "strips in window", "main's CChartView"};
constexpr int kViewCount = int(std::size(kViews));

int runOne(const QString &view, int count, double seconds)
{
    // What every view needs once, whatever the windows (the OpenGL driver, the shader and glyph
    // caches), is loaded before the memory is read: the figure is what each window adds.
    QQuickWindow warmUp;
    warmUp.resize(200, 100);
    warmUp.show();
    drawAll({&warmUp});
    RunResult r;
    if (view == QLatin1String("customplot"))
        r = runCustomPlot(count, seconds);
    else if (view == QLatin1String("sgline") || view == QLatin1String("window"))
        r = runLineStrip(count, seconds, view == QLatin1String("sgline"));
    else
        r = runWinChartViews(count,
                             view == QLatin1String("before")        ? QStringLiteral("QtChartsChartView.qml")
                             : view == QLatin1String("stripwindow") ? QStringLiteral("LineStripChartView.qml")
                                                                     : QString(),
                             seconds, &warmUp);
    std::printf("RESULT %.2f %.2f %.2f %.2f %.3f %.1f %.1f\n", r.drawnMin, r.drawnMean, r.delivered, r.frames,
                r.cores, r.mbPerWindow, r.cpuMsPerSample);
    std::fflush(stdout);
    _exit(0);
}

void printRenderer()
{
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (context.create() && context.makeCurrent(&surface)) {
        std::printf("Renderer: %s, %s\n", qPrintable(QGuiApplication::platformName()),
                    reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER)));
        context.doneCurrent();
    } else {
        std::printf("Renderer: %s, no OpenGL\n", qPrintable(QGuiApplication::platformName()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // As the application starts: the windows' texture atlas sized as it sizes it. The children
    // (main's bench of `--main` too) inherit it with the environment.
    AppStartup::limitTextureAtlas();
    QApplication app(argc, argv);
    qmlRegisterType<LineStripProbe>("BenchProbe", 1, 0, "LineStripProbe");
    const QStringList args = app.arguments();
    double seconds = 5;
    if (const qsizetype i = args.indexOf(QStringLiteral("--seconds")); i > 0 && i + 1 < args.size())
        seconds = args.at(i + 1).toDouble();
    if (const qsizetype i = args.indexOf(QStringLiteral("--run")); i > 0 && i + 2 < args.size())
        return runOne(args.at(i + 1), args.at(i + 2).toInt(), seconds);

    printRenderer();
    std::printf("Four charts of 2000 points per window, fed at 25 Hz for %.0f s. Reference: 25 samples a second is every\n"
                "sample; the goals at 8 windows: at least 24 drawn a second, the CPU per sample and window within 1.5x\n"
                "the line strip probe's, the memory per window within 1.5x the empty window's.\n\n",
                seconds);
    std::printf("%-8s %-19s %12s %12s %10s %10s %8s %8s %14s\n", "windows", "view", "drawn/s min", "drawn/s avg",
                "deliver/s", "frames/s", "cores", "MB/win", "CPU ms/sample");
    const char *keys[] = {"ring", "before", "customplot", "sgline", "window", "stripwindow", "ring"};
    // The bench of another tree (`--main PATH`) measures that tree's chart view in the last row.
    QString otherBench;
    if (const qsizetype i = args.indexOf(QStringLiteral("--main")); i > 0 && i + 1 < args.size())
        otherBench = args.at(i + 1);
    // Per window count, each view's drawn/s (min), MB per window and CPU ms per sample.
    std::map<int, std::vector<std::array<double, 3>>> figures;
    for (int count : {1, 4, 8}) {
        figures[count].assign(kViewCount, {NAN, NAN, NAN});
        for (int v = 0; v < kViewCount; ++v) {
            const bool other = v == kViewCount - 1;
            if (other && otherBench.isEmpty())
                continue;
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(other ? otherBench : QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--run"), QString::fromLatin1(keys[v]), QString::number(count),
                         QStringLiteral("--seconds"), QString::number(seconds)});
            child.waitForFinished(300000);
            const QString out = QString::fromUtf8(child.readAllStandardOutput());
            const qsizetype at = out.lastIndexOf(QStringLiteral("RESULT "));
            const QStringList f = at < 0 ? QStringList() : out.mid(at + 7).trimmed().split(QLatin1Char(' '));
            if (f.size() < 7) {
                std::printf("%-8d %-19s failed (exit %d)\n", count, kViews[v], child.exitCode());
                continue;
            }
            std::printf("%-8d %-19s %12s %12s %10s %10s %8s %8s %14s\n", count, kViews[v], qPrintable(f[0]),
                        qPrintable(f[1]), qPrintable(f[2]), qPrintable(f[3]), qPrintable(f[4]), qPrintable(f[5]),
                        qPrintable(f[6]));
            std::fflush(stdout);
            figures[count][v] = {f[0].toDouble(), f[5].toDouble(), f[6].toDouble()};
        }
    }
    std::printf("\nCChartView beside its goals (references from this run):\n");
    for (const auto &[count, views] : figures) {
        const auto &chart = views[0], &before = views[1], &probe = views[3], &empty = views[4], &inWindow = views[5];
        std::printf("%d window%s: drawn %.2f/s (goal >= 24 of 25; before %.2f); CPU %.1f ms/sample = %.2fx the line strip "
                    "probe's %.1f (goal <= 1.5x; before %.1f); %.1f MB/window = %.2fx the empty window's %.1f (goal <= 1.5x; "
                    "before %.1f)\n",
                    count, count == 1 ? "" : "s", chart[0], before[0], chart[2], chart[2] / probe[2], probe[2], before[2],
                    chart[1], chart[1] / empty[1], empty[1], before[1]);
        // The same window with line strips in the chart view's place: what the chart view itself adds.
        std::printf("   in the same window: drawn %.2f/s with line strips; CPU %.2fx theirs (%.1f ms); %.2fx their memory "
                    "(%.1f MB)\n",
                    inWindow[0], chart[2] / inWindow[2], inWindow[2], chart[1] / inWindow[1], inWindow[1]);
    }
    return 0;
}

#include "chart_windows.moc"
