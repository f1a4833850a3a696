/*
 * Builds the JSON texts for a rosbridge link, measures point distances and checks robot addresses.
 * The message builders put their fields into a JSON object and turn it into one line of text
 * through compact().
 */
#include "HumanHelp.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

QString compact(const QJsonObject &object)
{
    // toJson() gives UTF-8; reading it as Latin-1 is right only while the topics and texts put in
    // are ASCII, as they are here.
    return QString::fromLatin1(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

HumanHelp::HumanHelp(QObject *parent)
    : QObject(parent)
{
}

int HumanHelp::disPoint(double x1, double y1, double x2, double y2) const
{
    // A distance of 2.9 becomes 2. The range is tested while the value is still a double, since
    // converting NaN or a value too large for int is undefined.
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

QStringList HumanHelp::openingTexts() const
{
    return {sendControlMessage(0, 0, 0), sendAdv()};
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

bool HumanHelp::isRobotUrl(const QString &text) const
{
    // Read the text itself: QUrl drops an empty port and reads no port out of digits it cannot take.
    static const QRegularExpression shape(QStringLiteral(R"(^ws://([^/:?#@\s\[\]]+|\[[0-9A-Fa-f:.]+\])(:([0-9]{1,5}))?([/?#].*)?$)"));
    const QRegularExpressionMatch m = shape.match(text.trimmed());
    if (!m.hasMatch() || !QUrl(text.trimmed(), QUrl::StrictMode).isValid())
        return false;
    if (m.capturedLength(2) == 0)
        return true;
    // At most five digits get this far, so toInt() cannot overflow; 99999 still matches the
    // pattern and is refused by the range.
    const int port = m.captured(3).toInt();
    return port >= 1 && port <= 65535;
}
