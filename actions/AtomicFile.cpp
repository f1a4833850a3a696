#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Hands every write to the file's own checked write().
class CheckedStream : public QIODevice
{
public:
    explicit CheckedStream(AtomicFile &file) : m_file(file) {}

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        return m_file.write(QByteArray::fromRawData(data, qsizetype(len))) ? len : -1;
    }

private:
    AtomicFile &m_file;
};

} // namespace

AtomicFile::AtomicFile(const QString &path)
    : m_file(path)
    , m_stream(std::make_unique<CheckedStream>(*this))
{
    // A device or a pipe (/dev/full, a FIFO) is written as it is: a temporary file renamed over
    // it would put a plain file in its place.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir())
        m_direct = std::make_unique<QFile>(path);
}

AtomicFile::~AtomicFile()
{
    if (!m_done && m_file.isOpen())
        m_file.cancelWriting();
}

QFileDevice &AtomicFile::target()
{
    return m_direct ? static_cast<QFileDevice &>(*m_direct) : m_file;
}

QString AtomicFile::fileName() const
{
    return m_file.fileName();
}

bool AtomicFile::open(QIODevice::OpenMode extraMode)
{
    if (!target().open(QIODevice::WriteOnly | extraMode)) {
        m_error = target().errorString();
        m_failed = m_done = true;
        return false;
    }
    // Line ends are the file's to convert (Text), not the stream's as well.
    m_stream->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

bool AtomicFile::write(const QByteArray &bytes)
{
    if (m_failed)
        return false;
    const qint64 taken = target().write(bytes);
    if (taken != bytes.size()) {
        fail(taken < 0 ? QString() : QStringLiteral("%1 of %2 bytes written").arg(taken).arg(bytes.size()));
        return false;
    }
    return true;
}

bool AtomicFile::commit()
{
    if (m_done)
        return !m_failed;
    m_done = true;
    if (!m_failed && !target().flush())
        fail(QString());
    if (!m_failed && target().error() != QFileDevice::NoError)
        fail(QString());
    if (m_direct) {
        m_direct->close();
        return !m_failed;
    }
    if (m_failed) {
        m_file.cancelWriting();
        m_file.commit(); // with writing cancelled this only removes the temporary file
        return false;
    }
    if (!m_file.commit()) {
        m_failed = true;
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

void AtomicFile::fail(const QString &what)
{
    m_failed = true;
    const QString reason = target().errorString();
    m_error = what.isEmpty() ? reason : what + QStringLiteral(": ") + reason;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error,
                         QIODevice::OpenMode extraMode)
{
    AtomicFile file(path);
    const bool ok = file.open(extraMode) && file.write(bytes) && file.commit();
    if (!ok) {
        file.commit();
        if (error)
            *error = file.errorString();
    }
    return ok;
}
