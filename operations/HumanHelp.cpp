#include "HumanHelp.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace {

QString compact(const QJsonObject &object)
{
    return QString::fromLatin1(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

HumanHelp::HumanHelp(QObject *parent)
    : QObject(parent)
{
}

int HumanHelp::disPoint(double x1, double y1, double x2, double y2) const
{
    const double d = std::trunc(std::hypot(x2 - x1, y2 - y1));
    if (!std::isfinite(d) || d > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(d);
}

QString HumanHelp::sendAdv() const
{
    return compact({{"op", "advertise"}, {"topic", "/cmd_vel"}, {"type", "geometry_msgs/Twist"}});
}

QString HumanHelp::sendMsg() const
{
    return compact({{"op", "publish"}, {"topic", "/cmd_vel"}, {"msg", "hello"}});
}

QString HumanHelp::sendControlMessage(double linearX, double linearY, double angularZ) const
{
    const QJsonObject linear{{"x", linearX}, {"y", linearY}, {"z", 0}};
    const QJsonObject angular{{"x", 0}, {"y", 0}, {"z", angularZ}};
    return compact({{"op", "publish"}, {"topic", "/cmd_vel"}, {"msg", QJsonObject{{"linear", linear}, {"angular", angular}}}});
}

QString HumanHelp::sendSub() const
{
    return compact({{"op", "subscribe"},
                    {"topic", "/turtle1/pose"},
                    {"type", "turtlesim/Pose"},
                    {"id", "pose_sub_id"},
                    {"queue_length", 5}});
}

QString HumanHelp::dataMessage(const QString &topic)
{
    return compact({{"op", "publish"}, {"topic", topic}, {"msg", QJsonObject{{"data", 2}}}});
}
