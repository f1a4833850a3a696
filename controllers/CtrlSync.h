#pragma once

#include <QObject>

class QTimer;

// Periodic synchronisation for a limited time: sigSyncTimeOut every period until the duration
// ends with sigDurationTimeout. GUI thread only.
class CtrlSync : public QObject
{
    Q_OBJECT

public:
    explicit CtrlSync(QObject *parent = nullptr);
    ~CtrlSync() override;

    void start(int periodMs, int durationMs);
    void stop();
    bool isActive() const;

signals:
    void sigSyncTimeOut();
    void sigDurationTimeout();

private:
    QTimer *m_periodTimer;   // deleted by the destructor
    QTimer *m_durationTimer; // deleted by the destructor
};
