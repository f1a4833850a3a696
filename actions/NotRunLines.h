#pragma once

#include <QList>
#include <QString>

// The lines of a run that could not run, each with the reason, gathered so that the user is told
// once when the run ends rather than once per line. A line that fails the same way in every
// repetition is listed once with its count. GUI thread only.
class NotRunLines
{
public:
    struct Entry {
        QString line;
        QString reason;
        int count = 1;
    };

    void add(const QString &line, const QString &reason);
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QList<Entry> &entries() const { return m_entries; }
    void clear() { m_entries.clear(); }
    // Takes the entries of `other` behind these, joining the ones both hold.
    void append(const NotRunLines &other);

    // The one message for the user: a heading, then one line per entry; beyond `kShownLines`
    // entries the rest is counted, not listed. Empty when nothing failed.
    QString message() const;

    static constexpr int kShownLines = 20;

private:
    void addCounted(const QString &line, const QString &reason, int count);

    QList<Entry> m_entries;
};
