#pragma once

#include "coders/ArmWireTable.h"
#include "coders/StreamFrameScanner.h"

#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QTimer;

// A six-axis robot arm served over TCP on a loopback address (127.0.0.1:9999 unless configured):
// joint and Cartesian jog steps, absolute and planned moves at the set speed, the gripper, drag-
// teach tracks in three slots and stored tracks named by their date and time, and pose and joint
// reports pushed to every client. It speaks the messages of ArmWireTable.h.
//
// Kinematics are kept simple: joint motion moves the pose through a fixed forward chain; Cartesian
// motion moves the pose alone (the joints stay where they are).
//
// Lives on the thread that creates it, which must run an event loop.
class SimArm : public QObject
{
    Q_OBJECT

public:
    struct Config {
        QHostAddress address = QHostAddress(QHostAddress::LocalHost); // loopback addresses only
        quint16 port = armwire::kDefaultPort;                          // 0: any free port
        int reportPeriodMs = 200; // pose and joint reports to every client; 0: only on request
        int tickMs = 20;          // motion step
        int recordEveryTicks = 5; // drag-teach sampling
    };

    struct StoredTrack {
        QDateTime stamp;
        std::vector<std::array<double, 6>> points; // joint angles, rad
    };

    explicit SimArm(const Config &config, QObject *parent = nullptr);
    SimArm() : SimArm(Config{}) {}
    ~SimArm() override;

    // False when the address is not a loopback address or cannot be bound.
    bool listen();
    void close();
    quint16 port() const;
    int clientCount() const;

    std::array<double, 6> joints() const { return m_joints; } // rad
    std::array<double, 6> pose() const { return m_pose; }     // x, y, z mm; pitch, roll, yaw deg
    int speed() const { return m_speed; }
    int load() const { return m_load; }
    int loadChannel() const { return m_loadChannel; }
    bool clawClosed() const { return m_clawClosed; }
    bool isMoving() const { return m_motion != Motion::None || !m_queue.empty(); }
    const std::vector<StoredTrack> &storedTracks() const { return m_stored; }
    int messagesHandled() const { return m_handled; }
    // A stalled arm: while false nothing more is read from the clients (the system's buffers
    // fill and the host's writes back up); true reads what waited and goes on.
    void setReading(bool reading);
    // The last jog step as it arrived: the axis or joint code and the raw counts of its fields
    // (joint: step in 0.01 rad; Cartesian: xyz in 0.01 mm and ypr in 0.001); code 0 before any jog.
    struct JogStep {
        int code = 0;
        int count = 0;
        int yprCount = 0;
        bool joint = false;
    };
    JogStep lastJog() const { return m_lastJog; }
    // Every plan move as it arrived, in arm units: joint angles and RX, RY, RZ in milliradians,
    // X, Y, Z in tenths of a millimetre.
    struct PlanMove {
        bool joint = false;
        int loop = 0;
        std::array<int, 6> counts{};
        int speed = 0;
        int jaw = 0;
        int pause = 0;
    };
    const std::vector<PlanMove> &planMoves() const { return m_planMoves; }
    void clearPlanMoves() { m_planMoves.clear(); }

    // Scripting.
    void addStoredTrack(const StoredTrack &track) { m_stored.push_back(track); }
    void setJoints(const std::array<double, 6> &rad);
    // Drops every client connection at once, as a cable pulled at the arm would; keeps listening.
    void dropClients();

private:
    enum class Motion { None, Joint, Cartesian };
    struct Point {
        bool joint;
        std::array<double, 6> target;
        uint8_t jaw;
        int pauseTicks;
    };

    void onNewConnection();
    void onReadable(QTcpSocket *socket);
    void onTick();
    void handle(QTcpSocket *from, ArmMsg msg, const uint8_t *fields);
    void handleTrack(uint8_t sub, int32_t id);
    void play(const std::vector<std::array<double, 6>> &points);
    void send(QTcpSocket *to, ArmMsg msg, const QByteArray &fields);
    void sendAll(ArmMsg msg, const QByteArray &fields);
    QByteArray poseFields() const;
    QByteArray jointFields() const;
    void updatePose();
    void startPoint(const Point &p);

    Config m_config;
    QTcpServer *m_server = nullptr; // child
    QTimer *m_tick = nullptr;       // child
    QTimer *m_report = nullptr;     // child
    std::map<QTcpSocket *, std::unique_ptr<StreamFrameScanner>> m_clients; // sockets are children

    std::array<double, 6> m_joints{};
    std::array<double, 6> m_pose{};
    Motion m_motion = Motion::None;
    std::array<double, 6> m_target{};
    std::deque<Point> m_queue;
    int m_pauseTicks = 0;
    uint8_t m_pendingJaw = 0;
    bool m_playingTrack = false;

    int m_speed = 2500;
    int m_load = 0;
    int m_loadChannel = 0;
    bool m_clawClosed = false;
    int m_controlSource = 0;

    std::array<std::vector<std::array<double, 6>>, 3> m_slots;
    int m_recordingSlot = -1;
    int m_recordCountdown = 0;
    std::vector<StoredTrack> m_stored;
    int m_selectedStored = 0;
    int m_handled = 0;
    bool m_reading = true;
    JogStep m_lastJog;
    std::vector<PlanMove> m_planMoves;
};
