/*
 * Checks which connection class getMasterConn() builds for a type number, and what MasterConn does
 * for sends that a subclass does not override. The first part walks a table, the second uses a
 * minimal subclass that records its messages.
 */
#include "ConnTestSupport.h"
#include "connections/MasterConnFactory.h"

#include <gtest/gtest.h>

using zem::test::LogCapture;

namespace {

struct FactoryRow {
    int connType;
    const char *className; // nullptr: no connection, with the warning
};

// 7 is the first number without a class and 255 the largest a uint8_t can hold, so both ends of
// the invalid range are covered.
const FactoryRow kFactoryTable[] = {
    {0, "MasterTcpConn"},
    {1, "MasterCanConn"},
    {2, "MasterSerialPortConn"},
    {3, "MasterThreadSerialPortConn"},
    {4, "MasterECanConn"},
    {5, "MasterECMUSBConn"},
    {6, "MasterUdpConn"},
    {7, nullptr},
    {255, nullptr},
};

TEST(ConnFactory, TableOfEveryConnectionType)
{
    for (const auto &row : kFactoryTable) {
        // A fresh capture for each row ties the single warning to that row's type.
        LogCapture log;
        auto conn = getMasterConn(static_cast<uint8_t>(row.connType));
        if (row.className) {
            ASSERT_NE(conn, nullptr) << row.connType;
            EXPECT_STREQ(conn->metaObject()->className(), row.className);
            // Without a QObject parent nothing else deletes the object, so that is left to whoever
            // asked for it.
            EXPECT_EQ(conn->parent(), nullptr);
            EXPECT_FALSE(log.contains(QStringLiteral("Invalid connType")));
        } else {
            EXPECT_EQ(conn, nullptr) << row.connType;
            EXPECT_EQ(log.count(QStringLiteral("in getMasterConn Invalid connType: %1").arg(row.connType)), 1)
                << row.connType;
        }
    }
}

// A kind that keeps the base defaults sends CAN-addressed and raw writes as plain messages.
class PlainConn : public MasterConn
{
public:
    void init(const void *, MasterController *, ConnRcvCallback) override {}
    ErrCode connectToPeer() override { return SUCCESS; }
    void disconnectFromPeer() override {}
    ErrCode sendMsgToPeer(const QByteArray &msg) override
    {
        sent.append(msg);
        // A value other than SUCCESS shows that the base class passes the result through.
        return static_cast<ErrCode>(77);
    }
    ErrCode checkConnState() override { return SUCCESS; }
    QList<QByteArray> sent;
};

TEST(ConnBase, DefaultsForwardBytesUnchanged)
{
    PlainConn conn;
    // The id, the raw type and the offset are dropped on the way; the two payloads alone reach
    // sendMsgToPeer().
    EXPECT_EQ(conn.sendMesgToPeer(0x601, "ab"), 77);
    EXPECT_EQ(conn.sendRawCanWrite("cd", 6, 39), 77);
    EXPECT_EQ(conn.sent, (QList<QByteArray>{"ab", "cd"}));
}

} // namespace
