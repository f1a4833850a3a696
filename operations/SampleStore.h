#pragma once

#include "MotorData.h"

#include <QList>
#include <mutex>

// The collected samples of one joint: what the export and the count read, and the samples not
// yet handed to the windows. The sample clock appends on its thread; the manager reads, clears
// and takes the new samples on the GUI thread. Every member function takes the lock.
class SampleStore
{
public:
    void append(const MotorData &sample);
    qsizetype count() const;
    QList<MotorData> samples() const;
    // Empties the collected samples; the samples still to be handed over stay.
    void clear();
    // The samples appended since the last take, oldest first.
    QList<MotorData> takeNew();

private:
    mutable std::mutex m_mutex;
    QList<MotorData> m_samples;
    QList<MotorData> m_new;
};
