/*
 * Buffers stream bytes and cuts out frames by testing the front of the buffer for sync, length and
 * check. Bytes enter through append, and the owner then calls next until it returns false, since
 * each call yields one frame at most.
 */
#include "StreamFrameScanner.h"

#include <utility>

// The sync must not be empty, because next reads its first byte.
StreamFrameScanner::StreamFrameScanner(QByteArray sync, int maxBody, int trailerLen, FrameCheck check)
    : m_sync(std::move(sync)), m_maxBody(maxBody), m_trailerLen(trailerLen), m_check(check)
{
}

void StreamFrameScanner::append(const QByteArray &bytes)
{
    m_buf.append(bytes);
}

void StreamFrameScanner::clear()
{
    // Bytes cleared here are not counted as discarded.
    m_buf.clear();
}

void StreamFrameScanner::drop(qsizetype n)
{
    m_buf.remove(0, n);
    m_discarded += n;
}

bool StreamFrameScanner::next(QByteArray &frame)
{
    const qsizetype syncLen = m_sync.size();
    for (;;) {
        // Skip to the first byte that can start the sync pattern.
        const qsizetype start = m_buf.indexOf(m_sync.at(0));
        if (start < 0) {
            drop(m_buf.size());
            return false;
        }
        if (start > 0)
            drop(start);
        // One byte more than the sync is needed, as the length byte is read below.
        if (m_buf.size() < syncLen + 1) {
            // Only a prefix of the pattern so far: keep it if it matches, else move on.
            if (m_sync.startsWith(m_buf))
                return false;
            drop(1);
            continue;
        }
        if (!m_buf.startsWith(m_sync)) {
            drop(1);
            continue;
        }
        const int len = static_cast<uint8_t>(m_buf.at(syncLen));
        if (len < 1 || len > m_maxBody) {
            drop(1);
            continue;
        }
        const qsizetype total = syncLen + 1 + len + m_trailerLen;
        // The partial frame stays at the front, and the next call repeats the checks on it.
        if (m_buf.size() < total)
            return false;
        const QByteArray candidate = m_buf.left(total);
        if (m_check && !m_check(candidate)) {
            // Dropping one byte rather than the candidate keeps a real frame that begins inside
            // it.
            drop(1);
            continue;
        }
        // Removed directly, not through drop, so good frames do not add to the discarded count.
        m_buf.remove(0, total);
        frame = candidate;
        return true;
    }
}

QByteArray StreamFrameScanner::bodyOf(const QByteArray &frame) const
{
    const qsizetype syncLen = m_sync.size();
    if (frame.size() < syncLen + 1 + m_trailerLen || !frame.startsWith(m_sync))
        return {};
    const int len = static_cast<uint8_t>(frame.at(syncLen));
    if (len < 1 || len > m_maxBody || frame.size() != syncLen + 1 + len + m_trailerLen)
        return {};
    if (m_check && !m_check(frame))
        return {};
    return frame.mid(syncLen + 1, len);
}
