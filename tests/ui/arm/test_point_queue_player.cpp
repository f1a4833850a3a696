/*
 * Plays queues of joint and position rows and checks what a simulated arm receives. A row is a
 * QVariantMap, and play() either refuses the whole queue with a reason or accepts it and returns
 * while the commands are still being composed; played() then gives their number. The fixture hands
 * the arm to the player, and the tests wait on the sim's list of plan moves, after connectUp() has
 * made the link. Two tests turn on one budget: 20 bytes a command against 0x100000 bytes of room
 * on the link.
 */
#include "ArmLoopback.h"
#include "PointQueuePlayer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {


// The values are QVariants so that a case can put text or a number out of range where a good one
// belongs. `six` must hold six values; index 0 becomes j1, so a bad value at index 2 is reported
// as joint 3.
QVariantMap jointRow(int id, QVariantList six, QVariant speed = 4000, QVariant delay = 2)
{
    QVariantMap row{{"id", id}, {"speed", speed}, {"delay", delay}, {"jaw", true}, {"operate", 0}};
    for (int i = 0; i < 6; ++i)
        row.insert(QStringLiteral("j%1").arg(i + 1), six.at(i));
    return row;
}

// Here the keys are p1 to p6, and refusals name them by axis: p1 as X, p6 as RZ.
QVariantMap posRow(int id, QVariantList six)
{
    QVariantMap row{{"id", id}, {"speed", 4000}, {"delay", 2}, {"jaw", false}, {"operate", 0}};
    for (int i = 0; i < 6; ++i)
        row.insert(QStringLiteral("p%1").arg(i + 1), six.at(i));
    return row;
}

TEST(PointQueueCount, TheFieldShowsTheCountThatWillPlay)
{
    // `count` is what will play and `shown` is what the field is to hold afterwards. The two may
    // differ while the text can still be read: " 12 " counts as 12 and keeps its spaces, "2."
    // counts as 2 and keeps its point.
    struct Case {
        const char *typed;
        int current;
        int count;
        const char *shown;
    } cases[] = {
        {"3", 1, 3, "3"},
        {"30", 3, 30, "30"},
        {"300", 30, 255, "255"},  // more than the command carries: the largest count, shown
        {"-1", 5, 0, "0"},        // pasted: nothing below 0
        {"-", 5, 5, "-"},         // a number may follow
        {"1-", 5, 5, "5"},        // no number: the count stays and shows
        {"abc", 7, 7, "7"},
        {"2.6", 1, 3, "3"},       // a fraction becomes the whole count it plays
        {"2.", 1, 2, "2."},       // still typing a fraction
        {"", 4, 4, ""},           // still typing: the field may be empty for the moment
        {" 12 ", 4, 12, " 12 "},
    };
    for (const Case &c : cases) {
        const QVariantMap r = PointQueuePlayer::takeCount(QString::fromUtf8(c.typed), c.current);
        EXPECT_EQ(r.value("count").toInt(), c.count) << c.typed;
        EXPECT_EQ(r.value("text").toString(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

class PointQueuePlayerTest : public ArmLoopback
{
protected:
    void SetUp() override
    {
        ArmLoopback::SetUp();
        player.setArm(arm.get());
    }
    // Waits for `n` plan moves, then a little longer to see that no more come.
    bool arrived(int n)
    {
        // The wait ends at n or more, so only the equality after the extra 50 ms catches a command
        // too many. The sim's list keeps growing until it is cleared, so n includes the moves of
        // earlier plays.
        const bool ok = zem::test::waitUntil([&] { return int(sim->planMoves().size()) >= n; }, 20000);
        QTest::qWait(50);
        return ok && int(sim->planMoves().size()) == n;
    }
    PointQueuePlayer player;
    QVariantList joints;
    QVariantList positions;
};

TEST_F(PointQueuePlayerTest, AValueThatCannotTravelRefusesTheWholePlayAndNothingReachesTheArm)
{
    ASSERT_TRUE(connectUp());
    // The bad row has id 7 but stands second in its queue, so the expected texts show that a
    // refusal names a row by its id. The angle limit of 1877.4 degrees is about 32767
    // milliradians, the largest signed 16-bit number.
    struct Case {
        const char *tag;
        bool joint;
        QVariantMap bad;
        const char *says;
    } cases[] = {
        {"joint angle 2000 degrees", true, jointRow(7, {0, 0, 2000, 0, 0, 0}), "角度7 的 关节3 超出 -1877.4 到 1877.4"},
        {"joint angle as text", true, jointRow(7, {0, 0, 0, 0, "abc", 0}), "角度7 的 关节5 不是数字"},
        {"empty joint angle", true, jointRow(7, {0, "", 0, 0, 0, 0}), "角度7 的 关节2 不是数字"},
        {"speed beyond 16 bits", true, jointRow(7, {0, 0, 0, 0, 0, 0}, 40000), "角度7 的 速度(°/s) 超出 -32768 到 32767"},
        {"delay beyond one byte", true, jointRow(7, {0, 0, 0, 0, 0, 0}, 4000, 300), "角度7 的 延迟(ms) 超出 0 到 255"},
        {"X of 5000 mm", false, posRow(7, {5000, 0, 0, 0, 0, 0}), "位置7 的 X 超出 -3276.7 到 3276.7"},
        {"RZ of -1900 degrees", false, posRow(7, {0, 0, 100, 0, 0, -1900}), "位置7 的 RZ 超出 -1877.4 到 1877.4"},
    };
    for (const Case &c : cases) {
        QVariantList &model = c.joint ? joints : positions;
        model.clear();
        // A good row goes first, because a player that sent rows while still checking them would
        // let this one out before it met the bad one.
        model.append(c.joint ? jointRow(1, {10, 20, 30, 0, 0, 0}) : posRow(1, {100, 0, 200, 0, 0, 0}));
        model.append(c.bad);
        QSignalSpy refused(&player, &PointQueuePlayer::refused);
        EXPECT_FALSE(player.play(model, c.joint, 1, false)) << c.tag;
        EXPECT_TRUE(player.refusal().startsWith(QString::fromUtf8(c.says))) << c.tag << ": " << player.refusal().toStdString();
        EXPECT_EQ(refused.count(), 1) << c.tag;
    }
    QTest::qWait(100);
    EXPECT_TRUE(sim->planMoves().empty()) << "not even the good first point of a refused play reaches the arm";

    // Mended, the same queue plays whole.
    joints.clear();
    joints.append(jointRow(1, {10, 20, 30, 0, 0, 0}));
    joints.append(jointRow(2, {0, 0, 45, 0, 0, 0}));
    EXPECT_TRUE(player.play(joints, true, 2, true));
    EXPECT_TRUE(player.refusal().isEmpty());
    ASSERT_TRUE(arrived(4));
    // Two rows played twice arrive as row 1, row 2, row 1, row 2, so moves[3] is the second row in
    // pass 2. Its 45 degrees are 785.4 milliradians, rounded to 785.
    const auto &moves = sim->planMoves();
    EXPECT_EQ(moves[1].counts[2], 785) << "45 degrees in milliradians";
    EXPECT_EQ(moves[3].loop, 2);
    EXPECT_EQ(moves[0].jaw, 1);
    EXPECT_EQ(moves[0].speed, 4000);
}

TEST_F(PointQueuePlayerTest, ALargePlayArrivesWholeWithoutHoldingTheGuiThread)
{
    ASSERT_TRUE(connectUp());
    for (int i = 0; i < 200; ++i)
        joints.append(jointRow(i, {i * 0.1, -10, 20, 0, 5, 0}));
    QSignalSpy played(&player, &PointQueuePlayer::played);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(player.play(joints, true, 255, false));
    EXPECT_LT(t.elapsed(), 50) << "the click returns before 51,000 commands are composed";
    // The 50 ms bound covers the call alone. Composing goes on after it, so the total of 200 rows
    // times 255 passes is known only once played() comes.
    ASSERT_TRUE(zem::test::waitUntil([&] { return played.count() == 1; }, 10000));
    EXPECT_EQ(played.at(0).at(0).toInt(), 51000);
    ASSERT_TRUE(arrived(51000));
    // Row i holds i * 0.1 degrees in j1. Index 199 ends the first pass and back() ends the last,
    // so both must hold 19.9 degrees, which is 347 milliradians.
    EXPECT_EQ(sim->planMoves().front().counts[0], 0);
    EXPECT_EQ(sim->planMoves().back().counts[0], int(std::lround(19.9 * M_PI / 180 * 1000)));
    EXPECT_EQ(sim->planMoves()[199].counts[0], int(std::lround(19.9 * M_PI / 180 * 1000)));
}

TEST_F(PointQueuePlayerTest, APlayCountsWhatIsQueuedAlreadyAndIsRefusedWholeWhenItDoesNotFit)
{
    ASSERT_TRUE(connectUp());
    for (int i = 0; i < 200; ++i)
        joints.append(jointRow(i, {0, 0, 0, 0, 0, 0}));
    // 51,000 commands of 20 bytes take 1,020,000 of the 1,048,576 bytes, which leaves 28,576: far
    // too little for the same play again.
    ASSERT_TRUE(player.play(joints, true, 255, false));
    // A second play at once: the first is still on its way, and both together overflow 1 MiB.
    EXPECT_FALSE(player.play(joints, true, 255, false));
    EXPECT_FALSE(player.refusal().isEmpty());
    ASSERT_TRUE(arrived(51000)) << "the first play whole, nothing of the second";

    // Bytes queued on the link and not yet written count against the next play.
    ASSERT_TRUE(zem::test::waitUntil([&] { return arm->sendRoom() == 0x100000; }, 5000));
    QVariantList small;
    small.append(jointRow(1, {0, 0, 0, 0, 0, 0}));
    // One whole plan move: 3 + 1 + 12 + 2 + 2 bytes.
    const QByteArray frame = QByteArray::fromHex("a51210") + QByteArray(1, '\x01') + QByteArray(12, '\0')
                             + QByteArray::fromHex("a00f") + QByteArray(2, '\0');
    ASSERT_EQ(frame.size(), 20);
    QByteArray filler;
    // 1,048,576 / 20 is 52,428 whole frames; 100 fewer leave 2,016 bytes. A play of 255 commands
    // needs 5,100 and is refused, one of 100 needs 2,000 and fits.
    for (int i = 0; i < 0x100000 / frame.size() - 100; ++i)
        filler.append(frame);
    // Cleared so that arrived() below counts only the filler and the 100 accepted commands, not
    // the 51,000 from before.
    sim->clearPlanMoves();
    ASSERT_EQ(arm->queueFrames(filler), 0);
    EXPECT_FALSE(player.play(small, true, 255, false)) << "255 commands do not fit beside the queued bytes";
    EXPECT_TRUE(player.refusal().contains(QString::fromUtf8("发送缓冲区"))) << player.refusal().toStdString();
    EXPECT_TRUE(player.play(small, true, 100, false)) << "100 do";
    ASSERT_TRUE(arrived(int(filler.size() / frame.size()) + 100));
    EXPECT_EQ(arm->queueFrames(QByteArray("\xa5\x01\x05", 3)), 5) << "only whole plan moves are queued this way";
}

// An arm that stops reading: what the link's socket still holds counts against the room, so the
// plays are refused once the bound is reached instead of piling up for an arm that later gets
// them all, late; reading again, the arm gets what was accepted and nothing more.
TEST_F(PointQueuePlayerTest, AStalledArmGetsTheNextPlaysRefusedNotQueuedWithoutEnd)
{
    ASSERT_TRUE(connectUp());
    for (int i = 0; i < 200; ++i)
        joints.append(jointRow(i, {0, 0, 0, 0, 0, 0}));
    sim->setReading(false);
    QSignalSpy played(&player, &PointQueuePlayer::played);
    int accepted = 0;
    QElapsedTimer clock;
    clock.start();
    // A new play is tried only when the player is idle, so a refusal comes from bytes the link
    // still holds and not from a play under way. The loop ends at the first refusal; the time
    // limit keeps it from running on if none comes.
    while (clock.elapsed() < 10000) {
        if (!player.busy() && !player.play(joints, true, 255, false))
            break;
        zem::test::waitUntil([&] { return !player.busy(); }, 2000);
        accepted = int(played.count());
    }
    std::printf("stalled arm: %d plays of 51,000 commands accepted before the refusal, %lld ms\n", accepted,
                static_cast<long long>(clock.elapsed()));
    EXPECT_LT(clock.elapsed(), 10000) << "no play was ever refused";
    EXPECT_TRUE(player.refusal().contains(QString::fromUtf8("发送缓冲区"))) << player.refusal().toStdString();
    // How many plays get in is printed but not fixed. Fewer than 20, at 1,020,000 bytes each,
    // keeps the backlog below about 20 MB.
    EXPECT_LT(accepted, 20);

    sim->setReading(true);
    ASSERT_TRUE(arrived(51000 * accepted)) << "what was accepted arrives whole";
    // The condition itself calls play(), again and again until one is accepted, so the queue is
    // played once more at most.
    EXPECT_TRUE(zem::test::waitUntil([&] { return player.play(joints, true, 1, false); }, 5000));
}

TEST_F(PointQueuePlayerTest, WithoutALinkAPlayIsRefusedWithItsReason)
{
    // There is no connectUp() here, and the row itself is good, so the missing link is the one
    // reason to refuse.
    joints.append(jointRow(1, {0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(player.play(joints, true, 1, false));
    EXPECT_TRUE(player.refusal().contains(QString::fromUtf8("未连接")));
    EXPECT_EQ(player.check(joints, true, 0), QString()) << "a count of 0 plays nothing and is no refusal";
    EXPECT_FALSE(player.check(joints, true, 256).isEmpty());
}

} // namespace
