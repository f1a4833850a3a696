/*
 * Turns a list of arm points into one block of encoded frames and queues it on the arm. play()
 * validates and converts the rows on the GUI thread, a composer encodes and repeats them on a
 * worker thread, and takeComposed() brings the bytes back for handOver() to queue. The busy flag
 * is held from play() to handOver(), so the composer holds one job at a time. A row that fails
 * stops the play before anything is encoded. Link and buffer room are checked both before
 * composing and after it, because they can change in between.
 */
#include "PointQueuePlayer.h"

#include "RobotArmOper.h"
#include "coders/ArmWireTable.h"
#include "coders/RobotArmProtCoder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

using PlanFields = std::array<uint8_t, sizeof(RobotArmCtrlCmd::payload)>;

// Keys of the row maps, in the same column order that columnTitle(), valueLimit() and valueFits()
// use.
const char *const kJointFields[6] = {"j1", "j2", "j3", "j4", "j5", "j6"};
const char *const kPosFields[6] = {"p1", "p2", "p3", "p4", "p5", "p6"};

QString tr(const char *text)
{
    return QCoreApplication::translate("PointQueuePlayer", text);
}

QString columnTitle(bool joint, int column)
{
    // The titles are kept untranslated and looked up at each call, so a message follows the
    // language installed at that moment.
    static const char *const jointTitles[] = {QT_TRANSLATE_NOOP("PointQueuePlayer", "关节1"),
                                              QT_TRANSLATE_NOOP("PointQueuePlayer", "关节2"),
                                              QT_TRANSLATE_NOOP("PointQueuePlayer", "关节3"),
                                              QT_TRANSLATE_NOOP("PointQueuePlayer", "关节4"),
                                              QT_TRANSLATE_NOOP("PointQueuePlayer", "关节5"),
                                              QT_TRANSLATE_NOOP("PointQueuePlayer", "关节6")};
    static const char *const posTitles[] = {"X", "Y", "Z", "RX", "RY", "RZ"};
    if (column < 6)
        return joint ? tr(jointTitles[column]) : QString::fromLatin1(posTitles[column]);
    return column == 6 ? tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "速度(°/s)"))
                       : tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "延迟(ms)"));
}

// A cell as the arm would read it: a number, or text that reads as one.
bool cellNumber(const QVariant &v, double &out)
{
    // A boolean or a missing cell falls to the default and is no number. Text is parsed in the C
    // locale, so "1.5" passes and "1,5" does not; "nan" and "inf" do parse, and isfinite() turns
    // them away.
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        out = v.toDouble();
        return std::isfinite(out);
    case QMetaType::QString: {
        const QString text = v.toString().trimmed();
        bool ok = false;
        out = text.toDouble(&ok);
        return ok && !text.isEmpty() && std::isfinite(out);
    }
    default:
        return false;
    }
}

// The largest magnitude a value of this column may have and still fit its 16-bit field.
double valueLimit(bool joint, int column)
{
    // floor() keeps the printed limit inside the field: 32767.5 tenths becomes 3276.7.
    if (!joint && column < 3)
        return std::floor(32767.5 / 10.0 * 10.0) / 10.0; // tenths of a millimetre
    // 32767.5 milliradians is about 1877.44 degrees, printed as 1877.4. These limits only serve
    // the message; valueFits() decides.
    return std::floor(32767.5 * 180.0 / (std::acos(-1.0) * 1000.0) * 10.0) / 10.0; // milliradians
}

bool valueFits(bool joint, int column, double v)
{
    // Asks the arm's own conversions whether the value fits and discards the count, so the check
    // and the later encoding follow the same rule.
    int16_t count = 0;
    const float f = static_cast<float>(v);
    if (joint)
        return RobotArmOper::jointAngleCount(f, count);
    return column < 3 ? RobotArmOper::positionCount(f, count) : RobotArmOper::coordinateAngleCount(f, count);
}

// A checked row with its cells as plain numbers, ready for planFields().
struct Row {
    QVariantList values;
    int speed = 0;
    int delay = 0;
    int jaw = 0;
};

// The first reason a row cannot play, or "".
QString checkRow(const QVariantMap &row, bool joint, Row *out)
{
    const QString name = (joint ? tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "角度"))
                                : tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "位置")))
                         + row.value(QStringLiteral("id")).toString();
    const auto notNumber = [&](int column) {
        return tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "%1 的 %2 不是数字，未播放")).arg(name, columnTitle(joint, column));
    };
    const auto outside = [&](int column, const QString &low, const QString &high) {
        return tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "%1 的 %2 超出 %3 到 %4，未播放"))
            .arg(name, columnTitle(joint, column), low, high);
    };
    for (int i = 0; i < 6; ++i) {
        double v = 0;
        if (!cellNumber(row.value(QString::fromLatin1(joint ? kJointFields[i] : kPosFields[i])), v))
            return notNumber(i);
        if (!valueFits(joint, i, v)) {
            const double limit = valueLimit(joint, i);
            return outside(i, QString::number(-limit), QString::number(limit));
        }
        // Stored as the parsed number, so a cell typed as text reaches planFields() as a double.
        // If a later cell fails, the row is left partly filled.
        if (out)
            out->values.append(v);
    }
    double speed = 0, delay = 0;
    if (!cellNumber(row.value(QStringLiteral("speed")), speed))
        return notNumber(6);
    // Must be a whole number within the range: "3.0" counts as 3, while 2.5 is refused. The range
    // test also makes the cast to int below well defined.
    if (speed != std::round(speed) || speed < PointQueuePlayer::kSpeedMin || speed > PointQueuePlayer::kSpeedMax)
        return outside(6, QString::number(PointQueuePlayer::kSpeedMin), QString::number(PointQueuePlayer::kSpeedMax));
    if (!cellNumber(row.value(QStringLiteral("delay")), delay))
        return notNumber(7);
    if (delay != std::round(delay) || delay < 0 || delay > PointQueuePlayer::kDelayMax)
        return outside(7, QStringLiteral("0"), QString::number(PointQueuePlayer::kDelayMax));
    if (out) {
        out->speed = int(speed);
        out->delay = int(delay);
    }
    return {};
}

// Length of one encoded frame, which lets check() size a play without encoding it; 0 for a type
// missing from the wire table.
qint64 frameBytes(ArmMsg type)
{
    const WireMsgDef *def = armwire::find(type);
    return def ? 3 + wiretable::fieldBytes(*def) : 0; // sync, length, code, fields
}

} // namespace

// Composes a play's frames on the player's worker thread. The rows go in and the frames come
// out under the composer's own lock rather than inside the queued calls' captures: the queued
// call is then only the hand-over of Qt's post-event queue, and the data it carries is guarded
// where a race checker sees the guard.
class PointQueueComposer : public QObject
{
public:
    explicit PointQueueComposer(PointQueuePlayer *player)
        : m_player(player)
    {
    }

    // On the worker thread as it finishes: what the GUI thread last left here is released under
    // the same lock.
    ~PointQueueComposer() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fields.clear();
        m_frames = QByteArray();
    }

    // On the GUI thread, before the compose call is posted.
    void give(std::vector<PlanFields> fields, ArmMsg type, int repeats)
    {
        // Replaces whatever job was here; the player's busy flag keeps a waiting one from being
        // overwritten.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fields = std::move(fields);
        m_type = type;
        m_repeats = repeats;
    }

    // On the worker thread.
    void compose()
    {
        std::vector<PlanFields> fields;
        ArmMsg type;
        int repeats;
        PointQueuePlayer *player;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Moved into locals so that the lock is not held while the frames are encoded.
            fields = std::move(m_fields);
            type = m_type;
            repeats = m_repeats;
            player = m_player;
        }
        RobotArmProtCoder coder;
        QByteArray once;
        for (const PlanFields &f : fields) {
            CtrlMsg msg;
            resetCtrlMsg(msg);
            msg.msgType = static_cast<uint32_t>(type);
            // PlanFields has exactly the payload's size, so this fills the whole payload.
            std::memcpy(msg.payload, f.data(), f.size());
            once.append(coder.encodeMsg(msg));
        }
        // Each point is encoded once and the bytes are repeated: 3 points played 4 times need 3
        // encodings and give 12 commands.
        QByteArray frames;
        frames.reserve(qsizetype(once.size()) * repeats);
        for (int m = 0; m < repeats; ++m)
            frames.append(once);
        {
            // Stored before the call below is posted, so takeComposed() finds the result in place.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_frames = std::move(frames);
            m_commands = int(fields.size()) * repeats;
        }
        QMetaObject::invokeMethod(player, &PointQueuePlayer::takeComposed, Qt::QueuedConnection);
    }

    // On the GUI thread, when the worker has posted the hand-over.
    void take(QByteArray *frames, int *commands)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        *frames = std::move(m_frames);
        // A moved-from byte array has no promised content, so it is emptied explicitly.
        m_frames = QByteArray();
        *commands = m_commands;
    }

private:
    std::mutex m_mutex;
    PointQueuePlayer *const m_player;
    std::vector<PlanFields> m_fields;
    ArmMsg m_type = ArmMsg::PlanJoint;
    int m_repeats = 0;
    QByteArray m_frames;
    int m_commands = 0;
};

PointQueuePlayer::PointQueuePlayer(QObject *parent)
    : QObject(parent)
{
}

PointQueuePlayer::~PointQueuePlayer()
{
    // No thread exists until the first play that gets past the checks.
    if (m_worker) {
        // A composing play finishes first; its hand-over, posted to this object, dies with it.
        m_worker->quit();
        // Blocks until the thread has ended, because destroying a QThread that still runs is
        // fatal.
        m_worker->wait();
    }
}

void PointQueuePlayer::setArm(RobotArmOper *arm)
{
    if (m_arm == arm)
        return;
    m_arm = arm;
    emit armChanged();
}

RobotArmOper *PointQueuePlayer::arm() const
{
    return m_arm.data();
}

QObject *PointQueuePlayer::armObject() const
{
    return m_arm.data();
}

void PointQueuePlayer::setArmObject(QObject *arm)
{
    // An object of another type casts to null and so clears the arm.
    setArm(qobject_cast<RobotArmOper *>(arm));
}

void PointQueuePlayer::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void PointQueuePlayer::setRefusal(const QString &text)
{
    if (m_refusal == text)
        return;
    m_refusal = text;
    emit refusalChanged();
}

// Reports a refusal by log, property and signal, and returns false so that play() can return it
// directly.
bool PointQueuePlayer::refuse(const QString &text)
{
    qWarning().noquote() << "point queue play refused:" << text;
    setRefusal(text);
    emit refused(text);
    return false;
}

QString PointQueuePlayer::check(const QVariantList &rows, bool joint, int count) const
{
    // Checked for coordinate plays too, although they do not repeat.
    if (count < 0 || count > kCountMax)
        return tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "播放次数 %1 超出 0 到 %2，未播放")).arg(count).arg(kCountMax);
    for (const QVariant &row : rows) {
        const QString why = checkRow(row.toMap(), joint, nullptr);
        if (!why.isEmpty())
            return why;
    }
    // Only joint plays repeat: 5 rows with a count of 3 make 15 commands, but 5 as coordinates.
    // The 64-bit product cannot overflow here.
    const qint64 commands = qint64(rows.size()) * (joint ? count : 1);
    // Nothing to send is no error, so an empty play gives no reason even without a link.
    if (commands == 0)
        return {};
    if (!m_arm || !m_arm->isLinkUp())
        return tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "机械臂未连接，未播放"));
    const qint64 needed = commands * frameBytes(joint ? ArmMsg::PlanJoint : ArmMsg::PlanCoordinate);
    const qint64 room = m_arm->sendRoom();
    if (needed > room)
        return tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "%1 条指令超出发送缓冲区的余量（还可排 %2 条），未播放"))
            .arg(commands)
            .arg(std::max<qint64>(0, room) / frameBytes(joint ? ArmMsg::PlanJoint : ArmMsg::PlanCoordinate));
    return {};
}

// True means only that composing has started; the outcome arrives later through played() or
// refused().
bool PointQueuePlayer::play(const QVariantList &rows, bool joint, int count, bool gripperShown)
{
    setRefusal(QString());
    if (m_busy)
        return refuse(tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "上一次播放仍在发送，未播放")));
    const QString why = check(rows, joint, count);
    if (!why.isEmpty())
        return refuse(why);
    const int repeats = joint ? count : 1;
    // Ends quietly, with no refusal, since there is nothing to play. A count of 0 stops a
    // coordinate play as well.
    if (rows.isEmpty() || count <= 0)
        return false;

    // Converted here, with the conversions every single move uses; repeated on the worker.
    std::vector<PlanFields> fields;
    fields.reserve(size_t(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap source = rows.at(i).toMap();
        Row row;
        // check() has already passed these rows, so this call is made for the parsed values and
        // its result is not needed.
        checkRow(source, joint, &row);
        const QVariant jaw = source.value(QStringLiteral("jaw"));
        // 0 when the gripper is not shown, 1 when the cell is a boolean true, and 2 for everything
        // else, including a missing cell.
        row.jaw = !gripperShown ? 0 : (jaw.typeId() == QMetaType::Bool && jaw.toBool() ? 1 : 2);
        PlanFields f{};
        // Can still fail after the checks; the rows converted so far are then dropped and nothing
        // reaches the worker.
        if (!RobotArmOper::planFields(!joint, count, row.values, row.speed, row.jaw, row.delay, f.data()))
            return refuse(tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "第 %1 行无法编码，未播放")).arg(i + 1));
        fields.push_back(f);
    }

    if (!m_worker) {
        m_worker = std::make_unique<QThread>();
        m_worker->setObjectName(QStringLiteral("PointQueuePlayer"));
        // Created without a parent, because Qt does not move an object that has one to another
        // thread.
        m_composer = new PointQueueComposer(this); // deleted on the worker when it finishes
        m_composer->moveToThread(m_worker.get());
        connect(m_worker.get(), &QThread::finished, m_composer, &QObject::deleteLater);
        m_worker->start();
    }
    setBusy(true);
    // Must come before the posted call, since compose() takes whatever job it finds.
    m_composer->give(std::move(fields), joint ? ArmMsg::PlanJoint : ArmMsg::PlanCoordinate, repeats);
    QMetaObject::invokeMethod(m_composer, &PointQueueComposer::compose, Qt::QueuedConnection);
    return true;
}

void PointQueuePlayer::takeComposed()
{
    QByteArray frames;
    int commands = 0;
    m_composer->take(&frames, &commands);
    handOver(frames, commands);
}

void PointQueuePlayer::handOver(const QByteArray &frames, int commands)
{
    // Cleared before any outcome is signalled, so a slot that hears it can start the next play at
    // once.
    setBusy(false);
    // The link may have dropped while the worker was composing.
    if (!m_arm || !m_arm->isLinkUp()) {
        refuse(tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "机械臂未连接，未播放")));
        return;
    }
    // Jog steps may have been queued while the play was composed.
    if (frames.size() > m_arm->sendRoom()) {
        // Compares the real encoded size, where check() could only use a computed one.
        refuse(tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "%1 条指令超出发送缓冲区的余量，未播放")).arg(commands));
        return;
    }
    // The whole play goes over in a single call; any status other than 0 is reported as a failure.
    const int status = m_arm->queueFrames(frames);
    if (status != 0) {
        refuse(tr(QT_TRANSLATE_NOOP("PointQueuePlayer", "发送失败（%1），未播放")).arg(status));
        return;
    }
    emit played(commands);
}

// Returns both the count to use and the text the field should show, so unfinished typing is not
// overwritten.
QVariantMap PointQueuePlayer::takeCount(const QString &text, int current)
{
    // Exponents are left out: "1e3" does not match and the field returns to the current count.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString t = text.trimmed();
    // Empty, a sign or a point alone: the user is still typing a number.
    static const QRegularExpression typing(QStringLiteral("^[+-]?\\.?$"));
    if (typing.match(t).hasMatch())
        return {{QStringLiteral("count"), current}, {QStringLiteral("text"), text}};
    if (!decimal.match(t).hasMatch())
        return {{QStringLiteral("count"), current}, {QStringLiteral("text"), QString::number(current)}};
    const double typed = t.toDouble();
    // Clamped as a double before the cast, so a very long number cannot overflow int. "-3" becomes
    // 0.
    const int n = int(std::clamp<double>(std::round(typed), 0, kCountMax));
    // "2." stays while the user types on; "2.6" and "300" show the count they became.
    const QString shown = typed == n ? text : QString::number(n);
    return {{QStringLiteral("count"), n}, {QStringLiteral("text"), shown}};
}
