#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include <memory>

// A file replaced as a whole: the bytes go to a temporary file beside it, which is renamed over
// the old file only once every byte was taken and flushed without error; on any failure the
// temporary file is removed and the old file stays as it was. QSaveFile alone is not enough:
// in Qt 6.4 its commit() reports success when the last flush fails (a full disk) and renames a
// short file over the old one, and a short write() goes unnoticed unless its count is checked.
// Every writer of a whole file goes through this class. A device or a pipe is written directly
// (there is no old file to keep). One thread per object.
class AtomicFile
{
public:
    explicit AtomicFile(const QString &path);
    ~AtomicFile(); // an uncommitted file is cancelled: the old file stays

    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // WriteOnly is implied; Text may be added (line ends in the platform's form).
    bool open(QIODevice::OpenMode extraMode = {});
    // False when fewer bytes were taken than given; the file is failed from then on.
    bool write(const QByteArray &bytes);
    // For writers that stream (QTextStream): every write through it is checked as write() is
    // (a short one fails the file; QFileDevice lets a short write pass without an error).
    QIODevice *device() { return m_stream.get(); }
    // Flushes, checks for any error so far, and only then renames over the old file.
    // False with errorString() set when anything failed; the old file is then untouched.
    bool commit();
    QString errorString() const { return m_error; }
    QString fileName() const;

private:
    QFileDevice &target();
    void fail(const QString &what);

    QSaveFile m_file;
    std::unique_ptr<QFile> m_direct; // set for a device or pipe, which is written directly
    std::unique_ptr<QIODevice> m_stream;
    QString m_error;
    bool m_failed = false;
    bool m_done = false;
};

// One call for a whole file; false with the reason in *error (the old file stays).
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                         QIODevice::OpenMode extraMode = {});
