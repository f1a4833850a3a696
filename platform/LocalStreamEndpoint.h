#pragma once

#include <mutex>
#include <string>

namespace localstream {

// An endpoint path that tests can change while links read it from other threads.
class EndpointSetting
{
public:
    explicit EndpointSetting(std::string path) : m_path(std::move(path)) {}
    void set(const std::string &path)
    {
        std::lock_guard lock(m_mutex);
        m_path = path;
    }
    std::string get() const
    {
        std::lock_guard lock(m_mutex);
        return m_path;
    }

private:
    mutable std::mutex m_mutex;
    std::string m_path;
};

} // namespace localstream
