#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// The command texts of the humanoid robot's rosbridge link: each builder returns one compact JSON
// object as text. It holds no connection and no state; the humanoid page sends what it returns.
class HumanHelp : public QObject
{
    Q_OBJECT
public:
    explicit HumanHelp(QObject *parent = nullptr);

    // The distance between two points, cut toward zero; 0 when it is not a finite int.
    Q_INVOKABLE int disPoint(double x1, double y1, double x2, double y2) const;
    Q_INVOKABLE QString sendAdv() const;
    Q_INVOKABLE QString sendMsg() const;
    Q_INVOKABLE QString sendControlMessage(double linearX, double linearY, double angularZ) const;
    Q_INVOKABLE QString sendStartControl() const { return dataMessage(QStringLiteral("/start_control")); }
    Q_INVOKABLE QString sendSwitch_mode() const { return dataMessage(QStringLiteral("/switch_mode")); }
    Q_INVOKABLE QString sendWalk_mode() const { return dataMessage(QStringLiteral("/walk_mode")); }
    Q_INVOKABLE QString sendEmergency_stop() const { return dataMessage(QStringLiteral("/emergency_stop")); }
    Q_INVOKABLE QString sendSub() const;
    // What goes out first on every Open, in order: zero velocity on the command topic (a robot
    // left walking by a lost link stops), then the advertisement of that topic.
    Q_INVOKABLE QStringList openingTexts() const;
    Q_INVOKABLE QUrl qstrTourl(QString str) const { return QUrl(str, QUrl::TolerantMode); }
    Q_INVOKABLE QString urlToqstr(QUrl url) const { return url.toString(); }
    // A robot address the link may open: scheme ws, a host, and a port of 1..65535 if one is given.
    Q_INVOKABLE bool isRobotUrl(const QString &text) const;

private:
    static QString dataMessage(const QString &topic);
};
