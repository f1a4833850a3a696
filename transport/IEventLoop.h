#pragma once

class UnionQueue;

// What a channel worker does in each pass besides nothing; called from the worker thread.
class IEventLoop
{
public:
    virtual ~IEventLoop() = default;
    // False ends the worker.
    virtual bool iterate(int workerIndex, UnionQueue &queues) = 0;
    // Pause between passes in ms; 0 yields instead.
    virtual int intervalMs() const = 0;
};
