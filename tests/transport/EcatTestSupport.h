#pragma once

#include "SimEcatCard.h"
#include "SimEcatDrive.h"
#include "SimEcatSlave.h"
#include "platform/EcmXfuLib.h"

#include <QMutex>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// Collects the log lines written while alive (from any thread).
class EcatLog
{
public:
    EcatLog()
    {
        {
            QMutexLocker lock(&mutex());
            lines().clear();
        }
        m_previous = qInstallMessageHandler(&EcatLog::handler);
    }
    ~EcatLog() { qInstallMessageHandler(m_previous); }
    int count(const QString &fragment) const
    {
        QMutexLocker lock(&mutex());
        int n = 0;
        for (const QString &l : lines())
            n += l.contains(fragment) ? 1 : 0;
        return n;
    }

    QStringList all() const
    {
        QMutexLocker lock(&mutex());
        return lines();
    }

private:
    static QMutex &mutex() { static QMutex m; return m; }
    static QStringList &lines() { static QStringList l; return l; }
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
    {
        QMutexLocker lock(&mutex());
        lines().append(msg);
    }
    QtMessageHandler m_previous = nullptr;
};

// A simulated card with joint modules at physical 0 and 2 and a coupler of another vendor
// between them, attached to the card library stand-in for the test's duration.
class EcatCardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        card = std::make_unique<SimEcatCard>();
        joints[0] = std::make_shared<SimEcatDrive>();
        joints[1] = std::make_shared<SimEcatDrive>();
        card->addSlave(joints[0]);
        card->addSlave(std::make_shared<SimEcatCoupler>());
        card->addSlave(joints[1]);
        setEcmCardBackend(card.get());
    }
    void TearDown() override
    {
        releaseDevices();
        setEcmCardBackend(nullptr);
        card.reset();
    }
    virtual void releaseDevices() {}

    // Read or script a drive inside card->withLock (the card's lock is not recursive).
    SimEcatDrive *joint(int logical) { return joints[logical == 0 ? 0 : 1].get(); }

    std::unique_ptr<SimEcatCard> card;
    std::shared_ptr<SimEcatDrive> joints[2];
};
