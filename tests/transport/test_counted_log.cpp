/*
 * Checks that repeated events are folded into one counted line per key, written when the interval
 * ends or the log is destroyed. The log hands its lines to a writer that appends to a plain list
 * without a lock, so the tests rely on no line being written while they read it.
 */
#include "CountedLog.h"
#include "TestWait.h"

#include <QElapsedTimer>
#include <QMap>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using zem::test::waitUntil;

namespace {

struct Lines {
    QList<QPair<QString, quint64>> all;
    CountedLog::Writer writer()
    {
        // Captures this, and the log can still write from its destructor, so Lines has to be
        // declared before the log.
        return [this](const QString &key, quint64 count) { all.append({key, count}); };
    }
    QMap<QString, quint64> sums() const
    {
        QMap<QString, quint64> m;
        for (const auto &l : all)
            m[l.first] += l.second;
        return m;
    }
};

} // namespace

// A burst from several threads is one line per key when its interval ends, with every event.
TEST(CountedLog, ABurstFromAnyThreadIsOneLinePerKeyWithTheWholeCount)
{
    Lines lines;
    CountedLog log(lines.writer(), 200);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Threads 0 and 2 add "a", 1 and 3 add "b": 2 * 2500 = 5000 events for each key.
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 2500; ++i)
                log.add(t % 2 ? QStringLiteral("b") : QStringLiteral("a"));
        });
    }
    for (auto &t : threads)
        t.join();
    log.add(QStringLiteral("a"), 0); // nothing happened: nothing counted
    EXPECT_TRUE(lines.all.isEmpty()) << "written when the interval ends, not at the first event";
    ASSERT_TRUE(waitUntil([&] { return lines.all.size() == 2; }, 2000));
    EXPECT_EQ(lines.sums(), (QMap<QString, quint64>{{"a", 5000}, {"b", 5000}}));

    // Quiet keys write nothing; the next event arms a new interval.
    EXPECT_FALSE(waitUntil([&] { return lines.all.size() > 2; }, 400));
    log.add(QStringLiteral("a"), 7);
    ASSERT_TRUE(waitUntil([&] { return lines.all.size() == 3; }, 2000));
    // The count is 7, not 5007, because a key starts from zero again once its line is written.
    EXPECT_EQ(lines.all.last(), qMakePair(QStringLiteral("a"), quint64(7)));
}

TEST(CountedLog, WhatIsCountedAtDestructionIsWrittenAndNewKeysBeyondTheTableShareOneLine)
{
    Lines lines;
    {
        // The interval is far longer than the test, so the lines come from the destructor at the
        // end of this scope.
        CountedLog log(lines.writer(), 60000);
        for (int k = 0; k < CountedLog::kMaxKeys + 10; ++k)
            log.add(QString::number(k), 2);
        log.add(QStringLiteral("0"), 1); // a key already counted stays its own
    }
    const QMap<QString, quint64> sums = lines.sums();
    // Each of the first kMaxKeys keys has its own line; the last ten share one more, with 10 * 2 =
    // 20 events.
    EXPECT_EQ(sums.size(), CountedLog::kMaxKeys + 1);
    EXPECT_EQ(sums.value(QStringLiteral("0")), 3u);
    EXPECT_EQ(sums.value(QString()), 20u) << "the ten keys past the table";
}
