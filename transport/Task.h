#pragma once

#include <functional>
#include <memory>

// One unit of work for a channel worker (the sending of one frame). Shared: a queue slot holds
// one reference.
struct Task {
    std::function<void()> run;
    std::function<void()> dropped; // instead of run, when a full queue drops the task; may be empty
};
using TaskPtr = std::shared_ptr<Task>;
