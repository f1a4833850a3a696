#include "SampleStore.h"

#include <utility>

void SampleStore::append(const MotorData &sample)
{
    std::lock_guard lock(m_mutex);
    m_samples.append(sample);
    m_new.append(sample);
}

qsizetype SampleStore::count() const
{
    std::lock_guard lock(m_mutex);
    return m_samples.size();
}

QList<MotorData> SampleStore::samples() const
{
    QList<MotorData> copy;
    {
        std::lock_guard lock(m_mutex);
        copy = m_samples;
    }
    // Copied here, on the caller's thread, so that the clock's next append does not copy them.
    copy.detach();
    return copy;
}

void SampleStore::clear()
{
    std::lock_guard lock(m_mutex);
    m_samples.clear();
}

QList<MotorData> SampleStore::takeNew()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_new, {});
}
