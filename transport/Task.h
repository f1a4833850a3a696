#pragma once

#include <functional>
#include <memory>

// One unit of work for a channel worker (the sending of one frame). Shared: a queue slot holds
// one reference.
struct Task {
    std::function<void()> run;
};
using TaskPtr = std::shared_ptr<Task>;
