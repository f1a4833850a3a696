#pragma once

#include <QByteArray>
#include <cstdint>

// Cuts whole frames out of a byte stream (serial line, TCP). A frame is the sync bytes, one length
// byte n (1..maxBody), n body bytes and trailerLen check bytes. A candidate with a bad length or a
// failing check loses only its first byte, so the scan resynchronises on the next sync pattern;
// a trailing partial frame waits for more bytes. Not thread-safe: one owner.
class StreamFrameScanner
{
public:
    // check: given a whole frame, true when its trailer is right; none accepts every frame.
    using FrameCheck = bool (*)(const QByteArray &frame);

    StreamFrameScanner(QByteArray sync, int maxBody, int trailerLen, FrameCheck check);

    void append(const QByteArray &bytes);
    // Takes the next whole good frame off the front; false when none is complete yet.
    bool next(QByteArray &frame);
    void clear();

    qsizetype buffered() const { return m_buf.size(); }
    // Bytes thrown away while resynchronising, since construction.
    qint64 discardedBytes() const { return m_discarded; }

    // Body of a whole frame (between length byte and trailer); empty when `frame` is not exactly
    // one good frame of this format.
    QByteArray bodyOf(const QByteArray &frame) const;

private:
    void drop(qsizetype n);

    const QByteArray m_sync;
    const int m_maxBody;
    const int m_trailerLen;
    const FrameCheck m_check;
    QByteArray m_buf;
    qint64 m_discarded = 0;
};
