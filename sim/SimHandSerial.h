#pragma once

#include "SimHand.h"
#include "coders/StreamFrameScanner.h"

#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

// A dexterous hand on an RS-485 line, served on a pseudo-terminal: the host opens portPath() as
// its serial port. Frames are cut from the byte stream with the coders' scanner; garbage is
// skipped. Scriptable: corrupt the next reply, or inject raw bytes.
//
// Lives on the thread that creates it, which must run an event loop.
class SimHandSerial : public QObject
{
    Q_OBJECT

public:
    explicit SimHandSerial(std::shared_ptr<SimHand> hand = nullptr, QObject *parent = nullptr);
    ~SimHandSerial() override;

    bool isOpen() const { return m_master >= 0; }
    // The pseudo-terminal's device path (the serial port name the host opens).
    QString portPath() const { return m_slavePath; }
    SimHand &hand() { return *m_hand; }

    // Scripting.
    void writeRaw(const QByteArray &bytes);
    void corruptNextReply() { m_corruptNext = true; }
    qint64 discardedBytes() const { return m_scanner.discardedBytes(); }

private:
    void onReadable();

    std::shared_ptr<SimHand> m_hand;
    int m_master = -1;
    int m_slave = -1; // held open so the master side never sees a hang-up between host opens
    QString m_slavePath;
    QSocketNotifier *m_notifier = nullptr; // child
    StreamFrameScanner m_scanner = handwire::makeRs485Scanner();
    bool m_corruptNext = false;
};
