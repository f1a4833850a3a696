/*
 * Drives JointFileDownload through firmware transfers against FirmwareBootloaderModel, which plays
 * the receiving module: it records the frames, rebuilds the image, and answers, refuses or stays
 * silent as its fields tell it. A transfer runs from the handshake through blocks of up to 128
 * bytes to the MD5 request, the MD5 with the size, and the finish reply. Progress arrives as
 * sigFileDlEvent signals, which a spy collects, so the model and the spy must exist before the
 * start. The tests then wait in the event loop and compare events, frames and times. The last test
 * checks the byte layout of the frames without a transfer.
 */
#include "FirmwareBootloaderModel.h"
#include "JointFileDownload.h"
#include "TestWait.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using Event = std::tuple<int, int, int>; // event, para1, para2
using D = JointFileDownload;

constexpr char kPassword[] = "Zem_Firmware_01";

class FirmwareDownload : public testing::Test
{
protected:
    QTemporaryDir dir;

    // The same seed gives the same bytes on every run, so a failure can be repeated. With the
    // default seed a shorter image is the beginning of a longer one.
    QByteArray randomImage(int size, quint32 seed = 7)
    {
        QRandomGenerator rng(seed);
        QByteArray b(size, '\0');
        for (auto &c : b)
            c = static_cast<char>(rng.bounded(256));
        return b;
    }

    // Both file names are fixed, so a second call replaces the file behind the path returned
    // earlier. A test that needs two images at once must give one of them another name.
    QString encryptedFile(const QByteArray &image, const QString &password = kPassword)
    {
        const QString plain = dir.filePath(QStringLiteral("plain.bin"));
        const QString enc = dir.filePath(QStringLiteral("image.bin"));
        QFile f(plain);
        // Expectations are used because the ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(image);
        f.close();
        // A false result means that the encryption succeeded.
        EXPECT_FALSE(D::encryptFile(plain, password, enc));
        return enc;
    }

    // Leaves out the first signal argument, the id given to setCtrlId, so that sequences can be
    // compared without it.
    static std::vector<Event> events(const QSignalSpy &spy)
    {
        std::vector<Event> out;
        for (const auto &args : spy)
            out.emplace_back(args[1].toInt(), args[2].toInt(), args[3].toInt());
        return out;
    }

    // This event closes a transfer whether it succeeded, with para1 1, or failed, with para1 0.
    // True therefore only says that the attempt is over.
    static bool ended(const QSignalSpy &spy)
    {
        for (const auto &args : spy)
            if (args[1].toInt() == D::EVENT_DL_MISSION_COMPLETE)
                return true;
        return false;
    }

    static int countEvent(const QSignalSpy &spy, int event)
    {
        int n = 0;
        for (const auto &args : spy)
            n += args[1].toInt() == event ? 1 : 0;
        return n;
    }
};

TEST_F(FirmwareDownload, RebuiltImageEqualsTheSourceForEveryLastBlockLength)
{
    // Last block lengths 128 (aligned), 1, 7, 8 and 40 bytes; one run acknowledges as big packs.
    const struct {
        int size;
        int ack;
    } cases[] = {{384, 1}, {257, 1}, {263, 1}, {264, 1}, {296, 1}, {296, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " ack " << c.ack);
        const QByteArray source = randomImage(c.size, static_cast<quint32>(c.size));
        // The numbers are the reply time-out and the step of the back-off, both in milliseconds.
        JointFileDownload download(nullptr, 3000, 50);
        download.setCtrlId(3);
        FirmwareBootloaderModel module(download);
        module.ackResult = c.ack;
        QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);

        ASSERT_EQ(download.startDownload(encryptedFile(source), kPassword), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return ended(spy); }, 5000));

        EXPECT_EQ(module.image(), source);
        EXPECT_EQ(module.receivedMd5, QCryptographicHash::hash(source, QCryptographicHash::Md5));
        EXPECT_EQ(module.receivedSize, static_cast<quint32>(c.size));
        EXPECT_EQ(module.finishResult, 1);
        EXPECT_TRUE(module.refusedForCheck.isEmpty());
        EXPECT_EQ(std::get<1>(events(spy).back()), 1);
        // One acknowledgement is due per block, with the count rounded up: 257 bytes give (257 +
        // 127) / 128 = 3 blocks and 384 bytes also give 3. The acknowledgement value 3 is reported
        // as the big-pack event instead of the normal one.
        EXPECT_EQ(countEvent(spy, c.ack == 1 ? D::EVENT_RCV_BLOCK_ACK
                                             : D::EVENT_RCV_BLOCK_BIG_PACK_ACK),
                  (c.size + 127) / 128);
        for (const auto &args : spy)
            EXPECT_EQ(args[0].toInt(), 3);
    }
}

TEST_F(FirmwareDownload, ShortLastBlockCountsItsTailFrame)
{
    // 299 bytes are two full blocks and 43 bytes more, so the last data frame is not full.
    const QByteArray source = randomImage(299);
    JointFileDownload download;
    FirmwareBootloaderModel module(download);
    QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
    download.startDownload(encryptedFile(source), kPassword);
    ASSERT_TRUE(zem::test::waitUntil([&] { return ended(spy); }, 5000));

    // Last block: 43 bytes in five full frames and one of three bytes.
    std::vector<FileDownloadFrames::Command> last;
    bool inLast = false;
    // Collects the frames of block 3, from its header up to and including its commit. The header
    // carries the block number in its second value.
    for (const auto &f : module.frames) {
        if (f.cmd.sub == FileDownloadFrames::SubBlockHeader)
            inLast = f.cmd.second == 3;
        if (inLast)
            last.push_back(f.cmd);
        if (inLast && f.cmd.sub == FileDownloadFrames::SubBlockCommit)
            break;
    }
    // Header and check, then six data frames for 43 bytes (5 x 8 + 3), then block end and commit.
    // The tail frame begins at offset 256 + 40 = 296.
    ASSERT_EQ(last.size(), 2u + 6u + 2u);
    EXPECT_EQ(last[0].first, 3);                       // total
    EXPECT_EQ(last[1].first, 6);                       // data frames
    // The checksum covers this block alone, beginning at offset 2 x 128 = 256, and not the whole
    // image.
    EXPECT_EQ(last[1].second, FileDownloadFrames::xorChecksum(source.mid(256)));
    EXPECT_EQ(last[7].payload, source.mid(296));       // the three tail bytes
    EXPECT_EQ(last[8].first, 43);                      // block end
    EXPECT_EQ(module.image(), source);
}

TEST_F(FirmwareDownload, NormalDownloadReportsTheEventsInOrder)
{
    JointFileDownload download;
    download.setCtrlId(1);
    FirmwareBootloaderModel module(download);
    QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);

    EXPECT_EQ(download.sendDownloadPrepare(), 0);
    // The reply to the prepare is awaited first, so that its event comes before those of the
    // transfer.
    ASSERT_TRUE(zem::test::waitUntil([&] { return spy.count() == 1; }));
    download.startDownload(encryptedFile(randomImage(296)), kPassword);
    ASSERT_TRUE(zem::test::waitUntil([&] { return ended(spy); }, 5000));

    // Block events carry the total and then the block number counted from 1; 296 bytes make 3
    // blocks. The handshake and the last two events carry 1 for success.
    const std::vector<Event> expected = {
        {D::EVENT_RCV_PREPARE_ACK, 0, 0},
        {D::EVENT_RCV_SHAKE_HAND_ACK, 1, 0},
        {D::EVENT_SEND_BLOCK, 3, 1},
        {D::EVENT_RCV_BLOCK_ACK, 3, 1},
        {D::EVENT_SEND_BLOCK, 3, 2},
        {D::EVENT_RCV_BLOCK_ACK, 3, 2},
        {D::EVENT_SEND_BLOCK, 3, 3},
        {D::EVENT_RCV_BLOCK_ACK, 3, 3},
        {D::EVENT_RCV_MD5_REQ, 0, 0},
        {D::EVENT_SEND_MD5, 0, 0},
        {D::EVENT_DL_FINISHED, 1, 0},
        {D::EVENT_DL_MISSION_COMPLETE, 1, 0},
    };
    EXPECT_EQ(events(spy), expected);
    // The state returns to 0 when the attempt is over, as it also does after a rejected image.
    EXPECT_EQ(download.state(), 0);
}

TEST_F(FirmwareDownload, RefusedBlockIsResentAfterAGrowingPause)
{
    JointFileDownload download; // the 50 ms back-off step of the system
    FirmwareBootloaderModel module(download);
    // The key is the block number and the value how many times the model refuses it before
    // accepting.
    module.refuseBlock[2] = 3;
    QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
    const QByteArray source = randomImage(300);
    download.startDownload(encryptedFile(source), kPassword);
    ASSERT_TRUE(zem::test::waitUntil([&] { return ended(spy); }, 5000));

    // From each refused commit of block 2 (the refusal is answered at once) to its next header.
    QList<double> commits, headers;
    int block = 0;
    // A commit does not carry a block number, so the number of the latest header is remembered for
    // it.
    for (const auto &f : module.frames) {
        if (f.cmd.sub == FileDownloadFrames::SubBlockHeader)
            block = f.cmd.second;
        if (block != 2)
            continue;
        if (f.cmd.sub == FileDownloadFrames::SubBlockCommit)
            commits << f.atNs / 1e6;
        if (f.cmd.sub == FileDownloadFrames::SubBlockHeader)
            headers << f.atNs / 1e6;
    }
    // Three refusals and one acceptance: the block goes out four times in full, each time from its
    // header on.
    ASSERT_EQ(headers.size(), 4);
    ASSERT_EQ(commits.size(), 4);
    for (int i = 1; i <= 3; ++i) {
        // Refusal i is followed by a pause of i steps, so 50, 100 and then 150 ms. The bounds
        // leave 1 ms below and 40 ms above.
        const double pause = headers[i] - commits[i - 1];
        EXPECT_GE(pause, 50.0 * i - 1) << "refusal " << i;
        EXPECT_LT(pause, 50.0 * i + 40) << "refusal " << i;
    }
    EXPECT_EQ(countEvent(spy, D::EVENT_RCV_BLOCK_NACK), 3);
    EXPECT_EQ(module.image(), source);
    EXPECT_EQ(std::get<1>(events(spy).back()), 1);
}

TEST_F(FirmwareDownload, TenConsecutiveRefusalsEndTheAttempt)
{
    // Ten refusals in a row reach the limit. The second case has 18 in total and still succeeds,
    // because no block is refused more than nine times in a row.
    const struct {
        QMap<int, int> refusals;
        bool succeeds;
    } cases[] = {
        {{{2, 10}}, false},
        {{{1, 9}, {2, 9}}, true}, // an acceptance between them resets the count
    };
    for (const auto &c : cases) {
        // A step of 1 ms keeps the growing pauses short, so that this many refusals fit into the
        // wait below.
        JointFileDownload download(nullptr, 3000, 1);
        download.setDownloadInterval(0);
        FirmwareBootloaderModel module(download);
        module.refuseBlock = c.refusals;
        QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
        download.startDownload(encryptedFile(randomImage(300)), kPassword);
        ASSERT_TRUE(zem::test::waitUntil([&] { return ended(spy); }, 5000));
        const auto ev = events(spy);
        if (c.succeeds) {
            EXPECT_EQ(std::get<1>(ev.back()), 1);
            EXPECT_EQ(countEvent(spy, D::EVENT_RCV_BLOCK_NACK_REACH_MAX), 0);
            continue;
        }
        // Guards the index arithmetic: the size is unsigned, so subtracting 3 from a smaller one
        // would wrap round to a huge index.
        ASSERT_GE(ev.size(), 3u);
        // The tenth refusal is first reported like the others, and the limit event follows it. The
        // count of ordinary refusals is therefore 10 and not 9.
        EXPECT_EQ(ev[ev.size() - 3], Event(D::EVENT_RCV_BLOCK_NACK, 3, 2));
        EXPECT_EQ(ev[ev.size() - 2], Event(D::EVENT_RCV_BLOCK_NACK_REACH_MAX, 3, 2));
        EXPECT_EQ(ev.back(), Event(D::EVENT_DL_MISSION_COMPLETE, 0, 0));
        EXPECT_EQ(countEvent(spy, D::EVENT_RCV_BLOCK_NACK), 10);
        const int sent = static_cast<int>(module.frames.size());
        QTest::qWait(50);
        EXPECT_EQ(module.frames.size(), sent) << "nothing is sent after the attempt ends";
    }
}

TEST_F(FirmwareDownload, EveryStallEndsInAReportedFailure)
{
    constexpr int kPeriod = 20;
    enum Fault { NoPrepareAck, NoHandshakeAck, FirstBlockUnanswered, NoMd5Request, NoFinish };
    // Each fault takes away one reply. The waits for prepare, handshake and block replies allow
    // five resends, which makes 1 + 5 = 6 sends. The waits for the MD5 request and the finish give
    // up at the first time-out; their 2 is the normal number of commits, as 200 bytes make two
    // blocks.
    const struct {
        Fault fault;
        std::vector<Event> tail; // the last events
        int resentSub;           // the frame resent at each time-out, and how often it went out
        int sends;
    } cases[] = {
        {NoPrepareAck, {{D::EVENT_WAIT_PREPARE_ACK_TIMEOUT, 0, 0}}, FileDownloadFrames::SubPrepare,
         6},
        {NoHandshakeAck,
         {{D::EVENT_WAIT_SHAKE_HAND_ACK_TIMEOUT, 0, 0}, {D::EVENT_DL_MISSION_COMPLETE, 0, 0}},
         FileDownloadFrames::SubHandshake, 6},
        {FirstBlockUnanswered,
         {{D::EVENT_WAIT_BLOCK_ACK_TIMEOUT, 2, 1}, {D::EVENT_SEND_BLOCK, 2, 1},
          {D::EVENT_DL_MISSION_COMPLETE, 0, 0}},
         FileDownloadFrames::SubBlockCommit, 6},
        {NoMd5Request,
         {{D::EVENT_WAIT_MD5_REQ_TIMEOUT, 0, 0}, {D::EVENT_DL_MISSION_COMPLETE, 0, 0}},
         FileDownloadFrames::SubBlockCommit, 2},
        {NoFinish, {{D::EVENT_WAIT_FINISH_TIMEOUT, 0, 0}, {D::EVENT_DL_MISSION_COMPLETE, 0, 0}},
         FileDownloadFrames::SubBlockCommit, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        JointFileDownload download(nullptr, kPeriod, 50);
        download.setDownloadInterval(0);
        FirmwareBootloaderModel module(download);
        module.answerPrepare = c.fault != NoPrepareAck;
        module.answerHandshake = c.fault != NoHandshakeAck;
        module.sendMd5Request = c.fault != NoMd5Request;
        module.answerFinish = c.fault != NoFinish;
        // Far more silences than the six sends, so the block stays unanswered until the limit.
        if (c.fault == FirstBlockUnanswered)
            module.silentOnBlock[1] = 1000;
        QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
        QElapsedTimer clock;
        clock.start();
        if (c.fault == NoPrepareAck)
            download.sendDownloadPrepare();
        else
            download.startDownload(encryptedFile(randomImage(200)), kPassword);
        // The firmware dialog's watchdog waits while the service still runs a transfer.
        EXPECT_EQ(download.isTransferActive(), c.fault != NoPrepareAck);
        // Waits for the last expected event and not for the end of a mission, because a prepare
        // that gets no answer ends with its own time-out event and no EVENT_DL_MISSION_COMPLETE.
        ASSERT_TRUE(zem::test::waitUntil(
            [&] { return !events(spy).empty() && events(spy).back() == c.tail.back(); }, 3000));
        EXPECT_FALSE(download.isTransferActive()) << "not after the attempt ended";
        const qint64 took = clock.elapsed();
        const auto ev = events(spy);
        ASSERT_GE(ev.size(), c.tail.size());
        // The tail is lined up with the end of the recorded events; the size check above keeps the
        // start iterator inside the vector.
        EXPECT_TRUE(std::equal(c.tail.begin(), c.tail.end(), ev.end() - c.tail.size()));
        EXPECT_EQ(module.count(c.resentSub), c.sends);
        // Five resends then the limit: six periods; a single time-out: one period.
        const int periods = c.sends == 6 ? 6 : 1;
        // With a period of 20 ms the cases that resend need at least 6 x 20 - 2 = 118 ms, the
        // others at least 18 ms.
        EXPECT_GE(took, periods * kPeriod - 2);
        EXPECT_LT(took, periods * kPeriod + 200);
        if (c.fault == FirstBlockUnanswered) {
            // Six sends give only five time-out events: the sixth time-out ends the attempt and is
            // reported by the completion event alone.
            EXPECT_EQ(countEvent(spy, D::EVENT_WAIT_BLOCK_ACK_TIMEOUT), 5);
        }
        const int sent = static_cast<int>(module.frames.size());
        // Three more periods would bring out a timer that was still running after the end.
        QTest::qWait(3 * kPeriod);
        EXPECT_EQ(module.frames.size(), sent) << "nothing more is sent";
        EXPECT_EQ(events(spy).size(), ev.size()) << "nothing more is reported";
    }
}

TEST_F(FirmwareDownload, ImagesThatDoNotDecryptAreRefusedBeforeAnyFrame)
{
    const QByteArray source = randomImage(500);
    const QString good = encryptedFile(source, kPassword);
    // Needs a name other than image.bin, which encryptedFile uses for the good image.
    const QString emptyImage = dir.filePath(QStringLiteral("empty.bin"));
    {
        // The block closes the file before it is encrypted. Nothing is written, so the source has
        // zero bytes.
        QFile f(dir.filePath(QStringLiteral("nothing")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Encrypting an empty file succeeds, so it is the download that has to refuse the empty image.
    ASSERT_FALSE(D::encryptFile(dir.filePath(QStringLiteral("nothing")), kPassword, emptyImage));
    const QString plainText = dir.filePath(QStringLiteral("plain.txt"));
    {
        QFile f(plainText);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not an encrypted firmware image");
    }
    // The first three cases use an intact file, so the password alone decides. One that differs
    // just in letter case is wrong like any other, while one in non-ASCII characters gets a result
    // of its own.
    const struct {
        QString file;
        QString password;
        int result;
    } cases[] = {
        {good, QStringLiteral("Zem_Firmware_02"), D::DECRYPT_WRONG_PASSWORD},
        {good, QStringLiteral("zem_firmware_01"), D::DECRYPT_WRONG_PASSWORD},
        {good, QStringLiteral("固件密码"), D::DECRYPT_BAD_PASSWORD},
        {plainText, kPassword, D::DECRYPT_NOT_ENCRYPTED},
        {dir.filePath(QStringLiteral("missing.bin")), kPassword, D::DECRYPT_UNREADABLE},
        {emptyImage, kPassword, D::DECRYPT_EMPTY_IMAGE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result);
        JointFileDownload download;
        download.setCtrlId(4);
        FirmwareBootloaderModel module(download);
        QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
        // The reason reaches the caller as the return value and listeners as para1 of
        // EVENT_IMAGE_REJECTED. The completion event follows, so code that waits for the end is
        // released here too.
        EXPECT_EQ(download.startDownload(c.file, c.password), c.result);
        // Frames could also be sent from a later event, so the loop runs before the check that
        // there are none.
        QTest::qWait(20);
        EXPECT_TRUE(module.frames.isEmpty());
        const std::vector<Event> expected = {{D::EVENT_IMAGE_REJECTED, c.result, 0},
                                             {D::EVENT_DL_MISSION_COMPLETE, 0, 0}};
        EXPECT_EQ(events(spy), expected);
        EXPECT_EQ(download.state(), 0);
    }
}

TEST_F(FirmwareDownload, StaleAcknowledgementsNeverSkipABlock)
{
    // With interval 0 a block goes out in one pass of the event loop, while with 1 its frames are
    // spread over several. Stale replies can thus arrive at different points of the sending.
    for (int interval : {0, 1}) {
        SCOPED_TRACE(interval);
        JointFileDownload download;
        download.setDownloadInterval(interval);
        FirmwareBootloaderModel module(download);
        module.duplicateAckOf[1] = 1;
        module.refuseBlock[2] = 1;    // taking the copy for block 2 would lose this refusal
        module.duplicateAckOf[4] = 2; // after the last block: stray acknowledgements in state 4
        module.extraMd5Requests = 3;  // and a repeated MD5 request, during and after the MD5
        module.extraMd5DelayMs = 2;
        QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
        const QByteArray source = randomImage(400);
        download.startDownload(encryptedFile(source), kPassword);
        ASSERT_TRUE(zem::test::waitUntil([&] { return ended(spy); }, 5000));
        QTest::qWait(20);
        // 400 bytes make four blocks (3 x 128 + 16), and the refused block 2 is sent once more,
        // which gives five headers.
        EXPECT_EQ(module.count(FileDownloadFrames::SubBlockHeader), 5);
        EXPECT_EQ(countEvent(spy, D::EVENT_RCV_BLOCK_ACK), 4);
        EXPECT_EQ(countEvent(spy, D::EVENT_RCV_BLOCK_NACK), 1);
        // The MD5 goes out once although the model asks four times, and the repeated requests are
        // not reported either.
        EXPECT_EQ(countEvent(spy, D::EVENT_SEND_MD5), 1);
        EXPECT_EQ(countEvent(spy, D::EVENT_RCV_MD5_REQ), 1);
        // Four blocks (16 + 16 + 16 + 2 frames), block 2 again, one MD5 and one size.
        EXPECT_EQ(module.count(FileDownloadFrames::SubData), 50 + 16 + 3);
        EXPECT_EQ(module.image(), source);
        EXPECT_EQ(module.finishResult, 1);
    }
}

TEST_F(FirmwareDownload, StrayAcknowledgementsNeitherRestartNorUnsuperviseTheTransfer)
{
    constexpr int kPeriod = 40;
    JointFileDownload download(nullptr, kPeriod, 50);
    FirmwareBootloaderModel module(download);
    // One silence on block 1 keeps the sender waiting for its reply while the stray ones below
    // come in.
    module.silentOnBlock[1] = 1;
    QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
    const QByteArray source = randomImage(256);
    download.startDownload(encryptedFile(source), kPassword);
    // The strays must arrive after the handshake is over and block 1 is out, since earlier they
    // could pass for the expected replies.
    ASSERT_TRUE(zem::test::waitUntil([&] { return countEvent(spy, D::EVENT_SEND_BLOCK) == 1; }));
    module.reply(FileDownloadFrames::StepHandshakeAck, 1);
    module.reply(FileDownloadFrames::StepPrepareAck, 1);
    ASSERT_TRUE(zem::test::waitUntil([&] { return ended(spy); }, 3000));
    // The block was sent again only by its time-out, then acknowledged.
    EXPECT_EQ(module.count(FileDownloadFrames::SubBlockHeader), 3);
    EXPECT_EQ(countEvent(spy, D::EVENT_WAIT_BLOCK_ACK_TIMEOUT), 1);
    // The stray handshake reply is still reported, hence two events, but it does not start the
    // blocks again.
    EXPECT_EQ(countEvent(spy, D::EVENT_RCV_SHAKE_HAND_ACK), 2);
    EXPECT_EQ(module.image(), source);
    EXPECT_EQ(std::get<1>(events(spy).back()), 1);
}

TEST_F(FirmwareDownload, RefusedHandshakeEndsTheAttempt)
{
    JointFileDownload download;
    FirmwareBootloaderModel module(download);
    module.handshakeResult = 0;
    QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
    download.startDownload(encryptedFile(randomImage(100)), kPassword);
    ASSERT_TRUE(zem::test::waitUntil([&] { return ended(spy); }));
    // A refusal is final, unlike a missing reply, which leads to resends: there is one handshake
    // event with para1 0, and then the end.
    const std::vector<Event> expected = {{D::EVENT_RCV_SHAKE_HAND_ACK, 0, 0},
                                         {D::EVENT_DL_MISSION_COMPLETE, 0, 0}};
    EXPECT_EQ(events(spy), expected);
    EXPECT_EQ(module.count(FileDownloadFrames::SubBlockHeader), 0);
}

TEST_F(FirmwareDownload, FrameIntervalPacesEveryFrameButTheCommit)
{
    // A full block is 20 frames: header, check, 16 data frames, end and commit. The pause follows
    // each of them but the commit, so at 4 ms the span is at least 19 x 4 = 76 ms.
    const struct {
        int interval;
        double minBlockSpanMs; // header to commit of a full block
    } cases[] = {{0, 0.0}, {4, 19 * 4.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.interval);
        JointFileDownload download;
        download.setDownloadInterval(c.interval);
        FirmwareBootloaderModel module(download);
        qint64 passes = 0;
        QTimer everyPass;
        QObject::connect(&everyPass, &QTimer::timeout, [&] { ++passes; });
        everyPass.start(0);
        // The model notes this counter with each frame, so equal ticks mean that two frames left
        // in the same pass of the loop.
        module.tickCounter = &passes;
        QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
        download.startDownload(encryptedFile(randomImage(128)), kPassword);
        ASSERT_TRUE(zem::test::waitUntil([&] { return ended(spy); }, 5000));
        // By index, 0 is the handshake, 1 to 20 are the block from header to commit, 21 and 22 are
        // the halves of the MD5, and 23 is the size.
        const auto &f = module.frames;
        ASSERT_EQ(f.size(), 1 + 20 + 3); // handshake, one block, MD5 and size
        if (c.interval == 0) {
            // Without pauses a block, and the MD5 with the size, go out in one pass each.
            EXPECT_EQ(f[20].ticks, f[1].ticks);
            EXPECT_EQ(f[23].ticks, f[21].ticks);
            continue;
        }
        // Nineteen pauses from the header to the commit (after the end frame too).
        EXPECT_GE((f[20].atNs - f[1].atNs) / 1e6, c.minBlockSpanMs - 1);
        // MD5 halves and size: paced alike, so none can overtake another in the send queues.
        EXPECT_GE((f[22].atNs - f[21].atNs) / 1e6, c.interval - 0.5);
        EXPECT_GE((f[23].atNs - f[22].atNs) / 1e6, c.interval - 0.5);
    }
}

TEST_F(FirmwareDownload, RepliesOfUnknownStepsAreIgnored)
{
    constexpr int kPeriod = 30;
    JointFileDownload download(nullptr, kPeriod, 50);
    FirmwareBootloaderModel module(download);
    module.answerPrepare = false;
    QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);
    download.sendDownloadPrepare();
    // Half a period in, the wait for the prepare reply is still running. The first reply has a
    // step that the parser does not know, the second has a different command type.
    QTimer::singleShot(kPeriod / 2, [&] {
        download.onDownloadRsp(FileDownloadFrames::reply(0, 5, 1));
        MotorQueryResult other = FileDownloadFrames::reply(0, 0, 1);
        other.cmdType = 11;
        download.onDownloadRsp(other);
    });
    // The prepare is sent again on its time-out: the unknown replies did not end the wait.
    EXPECT_TRUE(zem::test::waitUntil(
        [&] { return module.count(FileDownloadFrames::SubPrepare) >= 2; }, 2000))
        << "the time-out still ran";
    // Neither the ignored replies nor the resend of the prepare is reported to listeners.
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(FirmwareDownload, GuiThreadKeepsServingEventsDuringADownload)
{
    JointFileDownload download;
    FirmwareBootloaderModel module(download);
    module.refuseBlock[2] = 3; // 50 + 100 + 150 ms of back-off
    QSignalSpy spy(&download, &JointFileDownload::sigFileDlEvent);

    // A zero timer fires once per pass of the event loop: a sender that sleeps between frames
    // sends a whole block within one pass.
    qint64 passes = 0;
    QTimer everyPass;
    QObject::connect(&everyPass, &QTimer::timeout, [&] { ++passes; });
    everyPass.start(0);
    module.tickCounter = &passes;

    // 1024 bytes make eight full blocks, enough for many pairs of paced frames.
    download.startDownload(encryptedFile(randomImage(1024)), kPassword);
    ASSERT_TRUE(zem::test::waitUntil([&] { return ended(spy); }, 5000));
    everyPass.stop();
    EXPECT_EQ(std::get<1>(events(spy).back()), 1);

    // Between consecutive paced frames (the pause follows every frame but the commit) the loop
    // has run at least once.
    int pacedPairs = 0;
    for (qsizetype i = 1; i < module.frames.size(); ++i) {
        const auto &prev = module.frames[i - 1];
        // After a commit or the handshake the next frame waits for a reply and not for the pause,
        // so such pairs say nothing about pacing.
        if (prev.cmd.sub == FileDownloadFrames::SubBlockCommit
            || prev.cmd.sub == FileDownloadFrames::SubHandshake)
            continue;
        ++pacedPairs;
        EXPECT_GT(module.frames[i].ticks, prev.ticks) << "frame " << i;
    }
    // Eight blocks with 19 pauses each are 152 pairs, and the three resends of block 2 and the MD5
    // frames add more. The bound makes sure that the loop above really compared frames.
    EXPECT_GT(pacedPairs, 8 * 19);
    // The back-offs (refused commit to the resent header) are waited in the loop: a sleeping
    // back-off sends the header in the pass of the refusal, a timed one lets the zero timer run
    // hundreds of times in 300 ms even on a loaded machine. (Counted passes, not wall-clock gaps,
    // which a loaded machine stretches on its own.)
    int resends = 0;
    qint64 passesInBackoff = 0;
    for (qsizetype i = 1; i < module.frames.size(); ++i) {
        const auto &prev = module.frames[i - 1];
        const auto &cur = module.frames[i];
        if (prev.cmd.sub != FileDownloadFrames::SubBlockCommit
            || cur.cmd.sub != FileDownloadFrames::SubBlockHeader || cur.cmd.second != 2)
            continue;
        // Goes back from the commit to the header it belongs to, as the commit itself does not say
        // which block it closes.
        qsizetype h = i - 1;
        while (h > 0 && module.frames[h].cmd.sub != FileDownloadFrames::SubBlockHeader)
            --h;
        if (module.frames[h].cmd.second != 2)
            continue; // the first header of block 2, after block 1's commit
        ++resends;
        // Adds the loop passes between the refused commit and the new header, summed over the
        // three back-offs.
        passesInBackoff += cur.ticks - prev.ticks;
    }
    EXPECT_EQ(resends, 3);
    EXPECT_GT(passesInBackoff, 20);
}

TEST(FileDownloadFrames, CommandRecordsCarryTheirValuesFromTheThirdByte)
{
    namespace F = FileDownloadFrames;
    // Reads the record's memory as it lies, so the text shows the real byte order and any gap
    // between the fields.
    auto bytes = [](const MotorCtrlCmd &c, int n) {
        return QByteArray(reinterpret_cast<const char *>(&c), n).toHex();
    };
    // blockHeader(3, 2) reads as type 0a, sub-command 02, 03000000 and 02000000 for the two
    // values, and one more zero byte. In the clamped case the length field becomes 8 and the
    // payload ends with H (48); copying 12 bytes would run past the end of the 11-byte literal.
    const struct {
        MotorCtrlCmd cmd;
        QByteArray hex; // command type, sub-command, then the values little-endian
    } cases[] = {
        {F::prepare(), "0a00000000000000000000"},
        {F::handshake(), "0a01000000000000000000"},
        {F::blockHeader(3, 2), "0a02030000000200000000"},
        {F::blockCheck(5, 0xA7), "0a0305000000a700000000"},
        {F::data("\x01\x02\x03", 3), "0a04030000000102030000"},
        {F::data("ABCDEFGHIJ", 12), "0a04080000004142434445464748"}, // clamped to 8 bytes
        {F::blockEnd(40), "0a05280000000000000000"},
        {F::blockCommit(), "0a06000000000000000000"},
    };
    for (const auto &c : cases) {
        // Two hex digits stand for one byte, so n is the number of bytes that the case lists.
        const int n = static_cast<int>(c.hex.size() / 2);
        EXPECT_EQ(bytes(c.cmd, n), c.hex);
        const auto all = QByteArray(reinterpret_cast<const char *>(&c.cmd), sizeof c.cmd);
        // The zeros after the listed bytes are counted; the count equals the remaining size only
        // if every one of those bytes is zero.
        EXPECT_EQ(all.mid(n).count('\0'), static_cast<qsizetype>(sizeof c.cmd) - n)
            << "bytes not listed stay zero";
        F::Command parsed;
        EXPECT_TRUE(F::parseCommand(c.cmd, parsed));
    }

    MotorCtrlCmd bad = F::data("x", 1);
    // Overwrites the first value, which is the length in a data frame, with 9. That is one more
    // than the 8 bytes a frame can carry, so the parser has to refuse it.
    setCmdValue(bad, 0, 9);
    F::Command parsed;
    EXPECT_FALSE(F::parseCommand(bad, parsed));
    // The sub-commands in the table above run from 0 to 6, so 7 is the first one outside them.
    bad.subType = 7;
    EXPECT_FALSE(F::parseCommand(bad, parsed));

    F::Reply reply;
    // The higher byte of 0x103 must not count: taken whole the value would be 259, and its lowest
    // byte is 3.
    EXPECT_TRUE(F::parseReply(F::reply(2, F::StepBlockAck, 0x103), reply));
    EXPECT_EQ(reply.result, 3) << "only the lowest byte is the result";
    // Step 5 is the unknown step that the test of ignored replies uses as well; here the parser
    // itself turns it down.
    EXPECT_FALSE(F::parseReply(F::reply(2, 5, 1), reply));
}

} // namespace
