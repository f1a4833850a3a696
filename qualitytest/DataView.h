#pragma once

#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <array>
#include <memory>

class CurveSelector;
class ImportDataHelper;
class QAction;
class QCPAbstractPlottable;
class QCPAxis;
class QCPGraph;
class QCPItemTracer;
class QCustomPlot;
class QLabel;
class QMouseEvent;
class QProgressBar;
class QToolBar;
class QEvent;

// Window for looking at a recorded-data CSV file: every data column becomes a curve, at most
// two are shown at a time, each on a value axis of its own over a common time axis. Dragging and
// wheel zooming act on the time axis; a drag's end reloads the shown curves for the visible time
// range, thinned so that every pixel column keeps its minimum and maximum. GUI thread only.
class DataView : public QMainWindow
{
    Q_OBJECT
public:
    struct CurveInfo {
        QString name;
        QCPGraph *graph = nullptr;      // owned by the plot
        QCPAxis *valueAxis = nullptr;   // owned by the plot
        QCPItemTracer *tracer = nullptr; // owned by the plot
        QLabel *label = nullptr;        // owned by the window
        QColor colour;                  // its palette colour; drawn lighter on a dark plot
        double minValue = 0.0;
        double maxValue = 0.0;
        bool visible = false;
    };

    static constexpr int MaxPointsPerCurve = 10000;

    explicit DataView(QWidget *parent = nullptr);
    ~DataView() override;

    static const std::array<QColor, 16> &curvePalette();
    // A palette colour as a curve and its box show it over `background`: as it is on a light
    // background, lightened on a dark one, where the palette's dark tones would hardly show.
    static QColor shownColour(const QColor &colour, const QColor &background);

    // Imports the given file, as the import action does with the file its dialog returns.
    bool importFile(const QString &path);

    QCustomPlot *plot() const { return m_plot; }
    ImportDataHelper *importer() const { return m_importer.get(); }
    CurveSelector *curveSelector() const { return m_curveSelector; }
    const QHash<QString, CurveInfo> &curves() const { return m_curves; }
    bool isImporting() const { return m_importing; }
    QPair<double, double> dataWindow() const { return m_dataWindow; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QAction *hideSelectorAction() const { return m_hideAction; }
    QAction *reopenSelectorAction() const { return m_reopenAction; }
    QAction *importAction() const { return m_importAction; }

    // Indices of the points of x[first, last] to draw when at most maxPoints may be drawn:
    // all of them when they fit, else the first and last point of the span and, per column of
    // (lo, hi) split into (maxPoints - 2) / 2 equal parts, the lowest and highest point in their
    // order. x must be ascending.
    static QList<qsizetype> thinIndices(const double *x, const double *y, qsizetype first,
                                        qsizetype last, double lo, double hi, int maxPoints);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void applyPaletteToPlot();
    void colourSelectorBoxes();
    bool importData();
    bool startImport();
    void ensureImporter();
    void onImportProgress(int current, int total);
    void onImportFinished();
    void onImportError(const QString &error);
    void showCurveSelector();
    void onCurveSelectionChanged(const QStringList &selected);
    void updateAxes();
    void refresh();
    void onMouseRelease(QMouseEvent *event);
    void onPlottableClick(QCPAbstractPlottable *plottable, int dataIndex, QMouseEvent *event);
    void showPointLabel(double x, double y, const QString &name);

    QCustomPlot *m_plot = nullptr; // central widget
    std::unique_ptr<ImportDataHelper> m_importer;
    QProgressBar *m_progressBar = nullptr; // status bar widget
    CurveSelector *m_curveSelector = nullptr; // QObject child of the window
    QToolBar *m_toolBar = nullptr; // the window's
    QAction *m_hideAction = nullptr;
    QAction *m_reopenAction = nullptr;
    QAction *m_importAction = nullptr;
    QCPAxis *m_leftAxis = nullptr;
    QCPAxis *m_rightAxis = nullptr;
    bool m_axesReady = false;
    bool m_importing = false;
    QPair<double, double> m_dataWindow{-10.0, 110.0};
    QHash<QString, CurveInfo> m_curves;
    int m_curvesMade = 0; // palette position of the next new curve
};
