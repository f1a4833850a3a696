// Qt Quick Test runner for the arm page and its parts, against the application's own RobotArm:
// each test file starts a simulated arm on a loopback address of its own, at a port the OS gives
// the run, so the files, both render loops' copies and other checkouts run side by side. Every
// record RobotArm hands to its controller is also logged.
#include "../QuickTestMain.h"
#include "CTranslator.h"
#include "ConfigFile.h"
#include "ControllerTable.h"
#include "RobotArmOper.h"
#include "SimArm.h"
#include "coders/ArmWireTable.h"
#include "coders/WireMsgTable.h"
#include "ArmApi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <cmath>
#include <cstring>
#include <memory>

// The simulated arm as a test sees it, and the log of what RobotArm sent.
class ArmBench : public QObject
{
    Q_OBJECT
public:
    ArmBench(RobotArmOper *arm, quint16 port, QObject *parent = nullptr)
        : QObject(parent)
        , m_port(port)
    {
        arm->setCommandSink([this](int ctrlId, const RobotArmCtrlCmd &cmd) {
            m_log.append(describe(cmd));
            return Arm_ExecuteCmd(ctrlId, &cmd);
        });
    }
    ~ArmBench() override { m_sim.reset(); }

    // Starts the simulated arm on `address` at the run's arm port; false when it cannot be bound.
    Q_INVOKABLE bool listen(const QString &address, int reportPeriodMs = 100)
    {
        SimArm::Config config;
        config.address = QHostAddress(address);
        config.port = m_port;
        config.reportPeriodMs = reportPeriodMs;
        config.tickMs = 10;
        m_sim = std::make_unique<SimArm>(config);
        return m_sim->listen();
    }
    Q_INVOKABLE void close() { m_sim.reset(); }
    Q_INVOKABLE int clientCount() const { return m_sim ? m_sim->clientCount() : 0; }
    Q_INVOKABLE void dropClients() { if (m_sim) m_sim->dropClients(); }
    Q_INVOKABLE int speed() const { return m_sim ? m_sim->speed() : -1; }
    Q_INVOKABLE int load() const { return m_sim ? m_sim->load() : -1; }
    Q_INVOKABLE int loadChannel() const { return m_sim ? m_sim->loadChannel() : -1; }
    Q_INVOKABLE bool isMoving() const { return m_sim && m_sim->isMoving(); }
    Q_INVOKABLE int storedTrackCount() const { return m_sim ? int(m_sim->storedTracks().size()) : -1; }
    // Degrees, joint 1 first.
    Q_INVOKABLE QVariantList joints() const
    {
        QVariantList out;
        if (m_sim)
            for (double rad : m_sim->joints())
                out.append(rad * 180.0 / M_PI);
        return out;
    }
    Q_INVOKABLE void setJointsDegrees(const QVariantList &degrees)
    {
        std::array<double, 6> rad{};
        for (int i = 0; i < 6 && i < degrees.size(); ++i)
            rad[size_t(i)] = degrees.at(i).toDouble() * M_PI / 180.0;
        if (m_sim)
            m_sim->setJoints(rad);
    }
    // x, y, z mm; pitch, roll, yaw degrees.
    Q_INVOKABLE QVariantList pose() const
    {
        QVariantList out;
        if (m_sim)
            for (double v : m_sim->pose())
                out.append(v);
        return out;
    }
    Q_INVOKABLE QVariantMap lastJog() const
    {
        if (!m_sim)
            return {};
        const SimArm::JogStep j = m_sim->lastJog();
        return {{"code", j.code}, {"count", j.count}, {"yprCount", j.yprCount}, {"joint", j.joint}};
    }
    // A track that ends with joint 1 at `lastJ1` degrees, so that a test tells tracks apart.
    Q_INVOKABLE void addStoredTrack(int year, int month, int day, int hour, int minute, double lastJ1 = 0.2 * 180 / M_PI)
    {
        if (!m_sim)
            return;
        SimArm::StoredTrack t;
        t.stamp = QDateTime(QDate(year, month, day), QTime(hour, minute));
        t.points = {{0.1, 0.1, 0, 0, 0, 0}, {lastJ1 * M_PI / 180.0, 0.1, 0, 0, 0, 0}};
        m_sim->addStoredTrack(t);
    }
    // The last joint-1 angle of each stored track, in degrees, in the arm's order.
    Q_INVOKABLE QVariantList storedTrackEnds() const
    {
        QVariantList out;
        if (m_sim)
            for (const SimArm::StoredTrack &t : m_sim->storedTracks())
                out.append(t.points.empty() ? 0.0 : t.points.back()[0] * 180.0 / M_PI);
        return out;
    }

    // The plan moves the simulated arm decoded, in arm units, oldest first.
    Q_INVOKABLE QVariantList planMoves() const
    {
        QVariantList out;
        if (m_sim)
            for (const SimArm::PlanMove &m : m_sim->planMoves()) {
                QVariantList counts;
                for (int c : m.counts)
                    counts.append(c);
                out.append(QVariantMap{{"joint", m.joint}, {"loop", m.loop}, {"counts", counts},
                                       {"speed", m.speed}, {"jaw", m.jaw}, {"pause", m.pause}});
            }
        return out;
    }
    Q_INVOKABLE int planMoveCount() const { return m_sim ? int(m_sim->planMoves().size()) : 0; }
    Q_INVOKABLE void clearPlanMoves() { if (m_sim) m_sim->clearPlanMoves(); }

    // Each record as {type, args}: the fields the page put in, decoded from the payload.
    Q_INVOKABLE QVariantList log() const { return m_log; }
    Q_INVOKABLE void clearLog() { m_log.clear(); }
    Q_INVOKABLE int count(int type) const
    {
        int n = 0;
        for (const QVariant &v : m_log)
            n += v.toMap().value("type").toInt() == type;
        return n;
    }

private:
    static float readFloat(const uint8_t *p)
    {
        const int32_t bits = wiretable::readI32(p);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    static QVariantMap describe(const RobotArmCtrlCmd &cmd)
    {
        const uint8_t *p = cmd.payload;
        QVariantList args;
        switch (cmd.type) {
        case 1: args = {wiretable::readI32(p), readFloat(p + 4), readFloat(p + 8)}; break;
        case 2: args = {wiretable::readI32(p), readFloat(p + 4)}; break;
        case 7: args = {wiretable::readI32(p)}; break;
        case 12: args = {int(p[0]), wiretable::readI32(p + 1)}; break;
        case 14:
            for (int i = 0; i < 6; ++i)
                args.append(int(wiretable::readI16(p + 2 * i)));
            break;
        case 21: args = {wiretable::readI32(p), wiretable::readI32(p + 4)}; break;
        default: break;
        }
        return {{"type", cmd.type}, {"args", args}};
    }

    const quint16 m_port;
    std::unique_ptr<SimArm> m_sim;
    QVariantList m_log;
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *folder = new QTemporaryDir; // deleted with the configuration
        auto *config = new ConfigFile(folder->filePath(QStringLiteral("config.ini")), engine);
        QObject::connect(config, &QObject::destroyed, [folder] { delete folder; });
        // The run's arm port, given by the OS. The reservation stays bound on 127.0.0.1 for the
        // whole run, so no other run is handed the same port and binds it on this file's address.
        auto *reservation = new QTcpServer(engine);
        if (!reservation->listen(QHostAddress::LocalHost, 0))
            qFatal("no free loopback port for the simulated arm: %s", qPrintable(reservation->errorString()));
        // A fresh arm per file, as the application has one for its lifetime.
        auto *arm = new RobotArmOper(engine, reservation->serverPort());
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("appDir"), folder->path());
        context->setContextProperty(QStringLiteral("ConfigFile"), config);
        // The page's texts in either language, with the built language files.
        context->setContextProperty(QStringLiteral("CTranslator"),
                                    new CTranslator(engine, config, QStringLiteral(ZEM_LANGUAGE_DIR), engine));
        context->setContextProperty(QStringLiteral("RobotArm"), arm);
        context->setContextProperty(QStringLiteral("ArmBench"), new ArmBench(arm, reservation->serverPort(), engine));
    }
    void cleanupTestCase() { controllertable::clear(); }
};

ZEM_QUICK_TEST_MAIN("zem_qml_armpage", Setup)

#include "main.moc"
