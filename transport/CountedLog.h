#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <mutex>

// One log line per interval for an event that can come thousands of times a second, with the
// true count. The first event of a key arms the interval; when it ends, the writer gets each
// key's count of that interval, so a burst is one line with its whole size, never the size of
// its first event. Keys (a channel, a peer) count apart; a key without events logs nothing.
//
// add() may be called from any thread; the lines are written on the thread the object lives on
// (its event loop runs the interval), and what is still counted at destruction is written then.
class CountedLog : public QObject
{
    Q_OBJECT

public:
    using Writer = std::function<void(const QString &key, quint64 count)>;
    static constexpr int kDefaultIntervalMs = 1000;
    // Keys counted apart within one interval; events of further keys are counted under an empty
    // key, so a flood from ever new peers cannot grow the table.
    static constexpr int kMaxKeys = 64;

    explicit CountedLog(Writer writer, int intervalMs = kDefaultIntervalMs, QObject *parent = nullptr);
    ~CountedLog() override;

    void add(const QString &key, quint64 count = 1);
    // Writes what is counted now and disarms the interval.
    void flush();

private:
    void arm();

    Writer m_writer;
    QTimer m_timer; // single shot, child of this object
    std::mutex m_mutex; // guards the two below
    QHash<QString, quint64> m_counts;
    bool m_armed = false;
};
