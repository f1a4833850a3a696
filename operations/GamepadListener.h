#pragma once

#include "HumanHelp.h"

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>

class QTimer;
struct XINPUT_GAMEPAD;

// Turns the first game pad into humanoid commands and key presses for this application's window,
// and reads the robot's joint and pose texts. The poll runs only between timeRead and timeStop.
// Button, key and stick mappings: docs/gamepad.md. GUI thread only.
class GamepadListener : public QObject
{
    Q_OBJECT
public:
    explicit GamepadListener(QObject *parent = nullptr, int pollIntervalMs = 1000);
    ~GamepadListener() override;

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
    HumanHelp m_texts;
    uint16_t m_lastButtons = 0; // buttons act on being pressed, not while held
    bool m_moving = false;      // the last velocity sent was not zero
    QJsonArray m_jsonArray;     // owned by the listener, empty; released with it
};
