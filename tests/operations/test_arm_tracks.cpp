/*
 * Checks that the arm's track list follows what the arm holds, where a track is known by its id,
 * counted from 0, because names can repeat. Two tests drive the list alone, through imports,
 * reports, hand-added rows and removals. The others go through the arm object to a simulated arm:
 * the fixture stores five tracks there and imports them, then each test deletes or plays by id and
 * looks at the simulator. Commands take effect with a delay, so results are awaited before they
 * are compared.
 */
#include "ArmLoopback.h"
#include "ArmTrackList.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList namesOf(const ArmTrackList &list)
{
    return list.names();
}

// Reads the ids through the model's index and role, in row order, so the order of the rows is
// checked along with the values.
QList<int> idsOf(const ArmTrackList &list)
{
    QList<int> ids;
    for (int r = 0; r < list.rowCount(); ++r)
        ids.append(list.data(list.index(r), ArmTrackList::LocalIdRole).toInt());
    return ids;
}

TEST(ArmTrackList, KeepsOneRowPerReportedTrackUnderTheArmsIdEvenWhenNamesRepeat)
{
    ArmTrackList list;
    list.beginImport();
    for (const char *name : {"2024101_0905.txt", "20241016_0905.txt", "20241016_0905.txt", "2025012_0804.txt",
                             "2025012_0804.txt"})
        list.appendReport(QString::fromLatin1(name));
    EXPECT_EQ(list.count(), 5) << "the arm holds five tracks, so the list shows five";
    EXPECT_EQ(idsOf(list), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list.nameOf(4), "2025012_0804.txt");

    // The arm closes the gap: the tracks behind the deleted one move up one id.
    ASSERT_TRUE(list.removeTrack(1));
    // Removing id 1 takes out the second row, and ids 2, 3 and 4 become 1, 2 and 3. One of the two
    // 20241016_0905.txt rows is left.
    EXPECT_EQ(idsOf(list), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(namesOf(list),
              (QStringList{"2024101_0905.txt", "20241016_0905.txt", "2025012_0804.txt", "2025012_0804.txt"}));
    // The highest id is now 3, so 7 names no row and the call reports that nothing was removed.
    EXPECT_FALSE(list.removeTrack(7));

    // Each import starts the list over, as the arm reports all its tracks again.
    list.beginImport();
    EXPECT_EQ(list.count(), 0);
    // The returned value is the id given to the reported track, and it counts from 0 again after
    // beginImport.
    EXPECT_EQ(list.appendReport("a.txt"), 0);
}

TEST(ArmTrackList, RefusesASecondRowForAnIdItListsAndTakesTheArmsReportOverAHandAddedRow)
{
    ArmTrackList list;
    list.appendReport("a.txt");
    list.appendReport("b.txt");
    EXPECT_FALSE(list.addTrack(1, "b.txt")) << "the import dialog's choice of a listed track adds no duplicate";
    EXPECT_FALSE(list.addTrack(-1, "x.txt"));
    EXPECT_EQ(list.count(), 2);
    // Leaves a hole: ids 0 and 1 came from reports, 3 is added by hand and 2 is free.
    EXPECT_TRUE(list.addTrack(3, "d.txt"));
    EXPECT_EQ(idsOf(list), (QList<int>{0, 1, 3}));
    // Reports are numbered by their own sequence, not by the row count. Three rows are listed
    // here, yet c.txt gets id 2 and goes before row 3; e.txt then gets 3 and replaces d.txt.
    list.appendReport("c.txt");
    list.appendReport("e.txt");
    EXPECT_EQ(idsOf(list), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.nameOf(3), "e.txt") << "the arm's report names its track 3";

    EXPECT_TRUE(list.removeName("a.txt"));
    EXPECT_EQ(idsOf(list), (QList<int>{1, 2, 3})) << "dropping a name changes no id: the arm still has the track";
}

// The arm holds five tracks, two pairs of them saved in the same minute.
class ArmTracksOnLoopback : public ArmLoopback
{
protected:
    void SetUp() override
    {
        ArmLoopback::SetUp();
        ASSERT_TRUE(connectUp());
        // The simulated arm starts with tracks of its own: these five are all it holds.
        ASSERT_EQ(arm->trackDelete(4), 0);
        // The deletion must have finished before the new tracks are stored, or it could still take
        // some of them away.
        ASSERT_TRUE(zem::test::waitUntil([&] { return sim->storedTracks().empty(); }, 3000));
        const QDateTime stamps[] = {QDateTime(QDate(2024, 10, 1), QTime(9, 5)), QDateTime(QDate(2024, 10, 16), QTime(9, 5)),
                                    QDateTime(QDate(2024, 10, 16), QTime(9, 5)), QDateTime(QDate(2025, 1, 2), QTime(8, 4)),
                                    QDateTime(QDate(2025, 1, 2), QTime(8, 4))};
        // The first joint value marks each track: 0.1 for the first up to 0.5 for the fifth. It
        // stays unique where the time stamps repeat.
        for (int i = 0; i < 5; ++i)
            sim->addStoredTrack({stamps[i], {{0.1 * (i + 1), 0, 0, 0, 0, 0}}});
        // The spy has to exist before the import starts so that none of the five signals, one for
        // each track, is missed.
        QSignalSpy txt(arm.get(), &RobotArmOper::sigTxtChanged);
        arm->trackImport(0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return txt.count() == 5; }, 3000));
    }
    // Which tracks the arm still holds, in its order: 1 for the first one added, and so on.
    QList<int> heldTracks() const
    {
        QList<int> out;
        // Turns the mark back into a whole number, so 0.3 gives 3; rounding absorbs the inexact
        // binary value of the tenths.
        for (const auto &t : sim->storedTracks())
            out.append(qRound(t.points.front()[0] * 10));
        return out;
    }
};

TEST_F(ArmTracksOnLoopback, DeletingARowOfARepeatedMinuteDeletesThatTrackOnTheArm)
{
    EXPECT_EQ(arm->tracks()->count(), 5);
    EXPECT_EQ(arm->getImportTxts().size(), 5) << "the names the import dialog offers are the arm's five tracks";
    ASSERT_EQ(arm->tracks()->nameOf(4), "2025012_0804.txt");

    EXPECT_EQ(arm->deleteLocalTrack(4), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return sim->storedTracks().size() == 4; }, 2000));
    EXPECT_EQ(heldTracks(), (QList<int>{1, 2, 3, 4})) << "the fifth track went, not a 2024 one";
    EXPECT_EQ(arm->tracks()->count(), 4);

    // The list follows the arm's ids: row 1 is still the arm's second track.
    EXPECT_EQ(arm->deleteLocalTrack(1), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return sim->storedTracks().size() == 3; }, 2000));
    // After the first deletion the arm held marks 1 to 4. Id 1 was mark 2, so 1, 3 and 4 remain.
    EXPECT_EQ(heldTracks(), (QList<int>{1, 3, 4}));
    // Mark 3 has moved up to id 1; it bears the same name as the track just deleted.
    EXPECT_EQ(arm->tracks()->nameOf(1), "20241016_0905.txt");

    EXPECT_NE(arm->deleteLocalTrack(9), 0) << "an id the list does not hold is refused";
    // Gives a deletion sent by mistake time to reach the simulator before the tracks are counted.
    QTest::qWait(50);
    EXPECT_EQ(sim->storedTracks().size(), 3u);
}

TEST_F(ArmTracksOnLoopback, PlayingARowOfARepeatedMinutePlaysThatTrack)
{
    EXPECT_EQ(arm->playLocalTrack(3), 0);
    // The start is awaited first, because an arm that has not begun to move would already satisfy
    // the wait for standstill.
    ASSERT_TRUE(zem::test::waitUntil([&] { return sim->isMoving(); }, 2000));
    ASSERT_TRUE(zem::test::waitUntil([&] { return !sim->isMoving(); }, 5000));
    EXPECT_NEAR(sim->joints()[0], 0.4, 1e-3) << "the fourth track, the first of the two 2025012_0804.txt";
    // The ids run from 0 to 4, so 5 is one past the end.
    EXPECT_NE(arm->playLocalTrack(5), 0);
}

TEST_F(ArmTracksOnLoopback, DeletingAllTracksEmptiesTheList)
{
    EXPECT_EQ(arm->trackDelete(4), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return sim->storedTracks().empty(); }, 2000));
    EXPECT_EQ(arm->tracks()->count(), 0);
    EXPECT_TRUE(arm->getImportTxts().isEmpty());
}

} // namespace
