// The firmware download through the real controller, coder, CAN connection and queued device
// into the simulated joint module's bootloader on the simulated bus.
#include "../controllers/JointBusFixture.h"
#include "JointFileDownload.h"

#include <QFile>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Encrypts the image and is handed to startDownload; the wrong-password test uses a string
// differing in its last character, within the 16 characters that form the key.
constexpr char kPassword[] = "joint_fw_2026";

class FirmwareOverCan : public JointBusTest
{
protected:
    QTemporaryDir dir;
    // Static because the query callback is a plain function that receives the reply and no
    // context. connectJoint sets it and TearDown clears it, so one download at a time gets the
    // replies.
    static inline JointFileDownload *target = nullptr;

    // What the joint's operation object does with the controller's replies of command type 10.
    static int forward(MotorQueryResult *r)
    {
        if (target && r->cmdType == 10) {
            // The reply is copied because the queued lambda runs after this callback has returned
            // and must not read through r.
            const MotorQueryResult copy = *r;
            // Queued, so onDownloadRsp runs from the event loop of the target's thread and not
            // inside the callback. Qt drops the call if the target object is destroyed first.
            QMetaObject::invokeMethod(target, [copy] { target->onDownloadRsp(copy); },
                                      Qt::QueuedConnection);
        }
        return 0;
    }

    // Wires a download to a new joint and gives the joint's id. The callback is registered before
    // Motor_Connect so that it is in place for the first reply; target must be set before
    // sendDownloadPrepare, or forward drops the acknowledgement.
    int connectJoint(JointFileDownload &download)
    {
        const int id = Motor_Create();
        EXPECT_GE(id, 0);
        Motor_SetQueryCallback(id, &FirmwareOverCan::forward);
        const MasterConnPara p = canRecord(5);
        EXPECT_EQ(Motor_Connect(id, &p), 0);
        target = &download;
        download.setCtrlId(id);
        // The dialog's recovery pace: the queued device's worker sends one frame of each send
        // queue per pass, and frames of other lengths travel in other queues.
        download.setDownloadInterval(3);
        download.setCommandSink(
            [](int ctrlId, const MotorCtrlCmd &cmd) { return Motor_ExecuteCmd(ctrlId, &cmd); });
        return id;
    }

    void TearDown() override
    {
        // The download was a local of the test body and is gone by now. Clearing the pointer first
        // makes forward ignore a reply that arrives while the base class tears down.
        target = nullptr;
        JointBusTest::TearDown();
    }

    // Gives the path of the image encrypted with kPassword. Both file names are fixed, so a second
    // call replaces the files of the first.
    QString encrypted(const QByteArray &image)
    {
        QFile f(dir.filePath(QStringLiteral("plain.bin")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(image);
        // encryptFile opens the file again by name, so the buffered bytes must be on disk before
        // it runs.
        f.close();
        const QString enc = dir.filePath(QStringLiteral("image.bin"));
        // encryptFile gives a value that tests false on success.
        EXPECT_FALSE(JointFileDownload::encryptFile(f.fileName(), kPassword, enc));
        return enc;
    }

    static QList<int> eventCodes(const QSignalSpy &spy)
    {
        QList<int> codes;
        for (const auto &args : spy)
            codes << args[1].toInt();
        return codes;
    }
};

// The same bootloader reached with no bench, on a virtual CAN interface.
class FirmwareOverCanInterface : public FirmwareOverCan
{
protected:
    bool overInterfaces() const override { return true; }
};

} // namespace

TEST_F(FirmwareOverCanInterface, AnImageDownloadsIntoTheBootloader)
{
    QByteArray image(1000, '\0');
    // A fixed seed gives the same image on every run, so a failure can be repeated.
    QRandomGenerator rng(39);
    for (auto &c : image)
        c = static_cast<char>(rng.bounded(256));
    JointFileDownload download;
    const int id = connectJoint(download);
    QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
    EXPECT_EQ(download.sendDownloadPrepare(), 0);
    // The download may start once the prepare request has been answered, which is the first event
    // the spy records.
    ASSERT_TRUE(zem::test::waitUntil([&] { return spy.count() == 1; }, 3000));
    EXPECT_TRUE(module->inBootloader());
    ASSERT_EQ(download.startDownload(encrypted(image), kPassword), 0);
    ASSERT_TRUE(zem::test::waitUntil(
        [&] { return eventCodes(spy).contains(JointFileDownload::EVENT_DL_MISSION_COMPLETE); }, 15000));
    // A rejected image also ends in EVENT_DL_MISSION_COMPLETE, so the event alone proves nothing;
    // its third argument has to be 1.
    EXPECT_EQ(spy.last().at(2).toInt(), 1);
    EXPECT_EQ(module->firmwareImage(), image);
    EXPECT_EQ(Motor_Destroy(id), 0);
}

TEST_F(FirmwareOverCan, TheModuleRebuildsTheImageForEveryLastBlockLength)
{
    // The sizes lie on and around multiples of 8: 257 is one byte past 256, 263 is one byte short
    // of 264, while 264, 296 and 384 divide evenly.
    for (int size : {384, 257, 263, 264, 296}) {
        SCOPED_TRACE(size);
        QByteArray image(size, '\0');
        QRandomGenerator rng(static_cast<quint32>(size));
        for (auto &c : image)
            c = static_cast<char>(rng.bounded(256));
        // One module serves the whole loop and its counter keeps growing, so each pass compares
        // with the value it started from.
        const int before = module->firmwareDownloads();

        JointFileDownload download;
        const int id = connectJoint(download);
        QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
        EXPECT_EQ(download.sendDownloadPrepare(), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return spy.count() == 1; }, 3000));
        EXPECT_EQ(spy.at(0).at(1).toInt(), JointFileDownload::EVENT_RCV_PREPARE_ACK);
        EXPECT_TRUE(module->inBootloader());

        ASSERT_EQ(download.startDownload(encrypted(image), kPassword), 0);
        ASSERT_TRUE(zem::test::waitUntil(
            [&] { return eventCodes(spy).contains(JointFileDownload::EVENT_DL_MISSION_COMPLETE); },
            10000));
        const QList<int> codes = eventCodes(spy);
        // Guards the index below: codes.size() - 2 needs at least two events.
        ASSERT_GE(codes.size(), 2);
        EXPECT_EQ(codes[codes.size() - 2], JointFileDownload::EVENT_DL_FINISHED);
        EXPECT_EQ(spy.last().at(2).toInt(), 1);
        EXPECT_EQ(module->firmwareImage(), image);
        EXPECT_EQ(module->firmwareDownloads(), before + 1);
        // Each pass creates its own joint, so this one is removed before the next pass connects.
        EXPECT_EQ(Motor_Destroy(id), 0);
    }
}

TEST_F(FirmwareOverCan, RefusedBlocksAreSentAgainUntilAccepted)
{
    QByteArray image(600, '\x11');
    // Steps of 7 cut to a byte go through all 256 values before repeating, so a block that is
    // lost, doubled or out of place changes the rebuilt image.
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 7);
    JointFileDownload download(nullptr, 3000, 5);
    connectJoint(download);
    QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
    download.sendDownloadPrepare();
    ASSERT_TRUE(zem::test::waitUntil([&] { return spy.count() == 1; }, 3000));
    // Armed after the prepare step and before the start, so the refusals fall on image blocks.
    module->refuseNextBlocks(3);
    download.startDownload(encrypted(image), kPassword);
    ASSERT_TRUE(zem::test::waitUntil(
        [&] { return eventCodes(spy).contains(JointFileDownload::EVENT_DL_MISSION_COMPLETE); },
        10000));
    // Three refusals must give exactly three negative acknowledgements, and the image must still
    // match, so a block sent again is not stored twice.
    EXPECT_EQ(eventCodes(spy).count(JointFileDownload::EVENT_RCV_BLOCK_NACK), 3);
    EXPECT_EQ(spy.last().at(2).toInt(), 1);
    EXPECT_EQ(module->firmwareImage(), image);
}

TEST_F(FirmwareOverCan, AWrongPasswordNeverReachesTheModule)
{
    JointFileDownload download;
    connectJoint(download);
    QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
    download.sendDownloadPrepare();
    ASSERT_TRUE(zem::test::waitUntil([&] { return spy.count() == 1; }, 3000));
    const QString file = encrypted(QByteArray(1000, '\x42'));
    EXPECT_EQ(download.startDownload(file, QStringLiteral("joint_fw_2025")),
              JointFileDownload::DECRYPT_WRONG_PASSWORD);
    // Leaves time for a late event or a stray block to show up before the exact list is compared.
    QTest::qWait(200);
    // The first event answers the prepare request; the other two come from the refused start,
    // which reports its end although nothing was sent.
    EXPECT_EQ(eventCodes(spy), (QList<int>{JointFileDownload::EVENT_RCV_PREPARE_ACK,
                                           JointFileDownload::EVENT_IMAGE_REJECTED,
                                           JointFileDownload::EVENT_DL_MISSION_COMPLETE}));
    EXPECT_EQ(module->firmwareDownloads(), 0);
    EXPECT_TRUE(module->firmwareImage().isEmpty());
}
