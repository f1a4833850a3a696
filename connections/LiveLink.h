#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

// The live query of one joint, sent and heard without the thread that owns its connection, for
// work that must keep time (the sample clock). Opened by the connection (MasterConn::openLiveLink)
// on the owner's thread and destroyed there; once the destructor returns, the answer runs no more.
class LiveLink
{
public:
    // Each reply to the query, bytes as the connection hands them to its controller, on the
    // thread that receives them: it must be quick and must not call into the connection.
    using Answer = std::function<void(const QByteArray &reply)>;

    virtual ~LiveLink() = default;
    // Sends the query: any thread. A query not yet sent is replaced by the newer one rather than
    // waiting behind other traffic, so only the newest ever leaves. False when it was not taken.
    virtual bool ask() = 0;
};
