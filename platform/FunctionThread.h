#pragma once

#include <QThread>
#include <functional>
#include <utility>

namespace zem {

// A thread that runs one function, as QThread::create does. QThread::create runs the function
// inside std::call_once, whose callee ThreadSanitizer does not check while it ignores the
// uninstrumented libraries; this one calls it from run(), so the worker's code is checked.
class FunctionThread : public QThread
{
public:
    explicit FunctionThread(std::function<void()> function, QObject *parent = nullptr)
        : QThread(parent), m_function(std::move(function))
    {
    }

protected:
    void run() override { m_function(); }

private:
    std::function<void()> m_function;
};

} // namespace zem
