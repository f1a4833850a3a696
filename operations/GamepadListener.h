#pragma once

#include "HumanHelp.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QTimer;
struct XINPUT_GAMEPAD;

// Turns the first game pad into humanoid commands and key presses for this application's window,
// and reads the robot's joint and pose texts. The poll runs only between timeRead and timeStop.
// Button, key and stick mappings: docs/gamepad.md. GUI thread only.
class GamepadListener : public QObject
{
    Q_OBJECT
public:
    // What the Wi-Fi filter needs to know of one network interface.
    struct InterfaceInfo {
        QString name;              // the system's name (wlan0, wlp2s0)
        QString humanReadableName; // Windows' "WLAN", on Linux the same as name
        bool up = false;
        bool loopBack = false;
        bool wifi = false; // the system reports the interface as Wi-Fi
        QList<QHostAddress> addresses;
    };
    // The local addresses whose /24 networks the humanoid page probes.
    using AddressSource = std::function<QStringList()>;

    // Texts from the robot longer than this are dropped unread; the humanoid socket closes a link
    // that sends one. A joint or model-state report is a few kilobytes.
    static constexpr qsizetype kMaxMessageBytes = 256 * 1024;

    // The address source defaults to this machine's Wi-Fi interfaces; tests hand in their own.
    explicit GamepadListener(QObject *parent = nullptr, int pollIntervalMs = 1000, AddressSource addresses = {});
    ~GamepadListener() override;

    static QList<InterfaceInfo> systemInterfaces();
    // Up, not loopback, Wi-Fi by type, by a name starting "wl" or by "WLAN" in the readable name;
    // its IPv4 addresses other than 127.0.0.1, in the order given.
    static QStringList wifiAddresses(const QList<InterfaceInfo> &interfaces);

    Q_INVOKABLE QStringList filterWiFiIPAddresses() const;
    Q_INVOKABLE void onMessageReceived(QString message);
    Q_INVOKABLE void timeRead();
    Q_INVOKABLE void timeStop();
    Q_INVOKABLE void onConnected();
    bool isPolling() const;

    // The velocity of a stick record: linear x, linear y, angular z, each to three decimals.
    static void stickVelocity(const XINPUT_GAMEPAD &pad, double &linearX, double &linearY, double &angularZ);

public slots:
    void pollGamepad();

signals:
    void sendJMSG(QString json);
    void sendRJMSG(QString json);
    void sendRecMsg(QString json);
    void sendSubscribeMessage(QString json);

private:
    void handleButtons(uint16_t buttons);
    void simulateKeys(uint16_t buttons);
    void handleSticks(const XINPUT_GAMEPAD &pad);

    QTimer *pollTimer = nullptr; // child, created by the first timeRead
    int m_pollInterval;
    AddressSource m_addresses;
    HumanHelp m_texts;
    uint16_t m_lastButtons = 0; // buttons act on being pressed, not while held
    bool m_moving = false;      // the last velocity sent was not zero
    QJsonArray m_jsonArray;     // owned by the listener, empty; released with it
};
