#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

// The live readings the joint chart windows write into their chart legends, composed in one
// place so that the wave chart window and the joint monitor's page show a device's values alike.
// GUI thread only (the texts follow the installed translator).
class ChartLegendTexts : public QObject
{
    Q_OBJECT
public:
    // One legend text: the chart's alias on the window, the legend property and its text.
    struct Entry {
        QString chart;
        QString property;
        QString text;
        bool operator==(const Entry &) const = default;
    };
    // The target points one sample added, as the chart windows compute them.
    struct Targets {
        double current = 0;
        double speed = 0;
        double position = 0;
        bool profile = false; // the speed target is a profile speed (8-byte profile position)
    };

    explicit ChartLegendTexts(QObject *parent = nullptr);

    // In writing order: the current, speed and position readings, the torque when it is shown,
    // then the position, speed and current targets when the sample added targets.
    static std::vector<Entry> compose(double current, double speed, double position,
                                      std::optional<double> torque, const std::optional<Targets> &targets);
    // Numbers as the chart's read-out writes a value: the shortest text at a double's 15 significant
    // digits (1500, 36.5, -12, 0.3).
    static QString number(double value);

    // For QML: `targets` is null or an object with current, speed, position and optionally profile;
    // gives a list of {chart, property, text}.
    Q_INVOKABLE QVariantList texts(double current, double speed, double position, double torque,
                                   bool torqueShown, const QVariant &targets) const;
};
