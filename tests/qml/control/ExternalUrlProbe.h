#pragma once

// Stands in for the system's viewer while the walk runs: QDesktopServices hands every "file" URL
// that the program opens externally (the help manuals) to this object, which keeps it instead of
// starting a viewer. Reachable from the tests as `ExternalUrls`. GUI thread only.
#include <QByteArray>
#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringDecoder>
#include <QUrl>

class ExternalUrlProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY opened)
    Q_PROPERTY(QString lastPath READ lastPath NOTIFY opened)
public:
    explicit ExternalUrlProbe(QObject *parent = nullptr) : QObject(parent)
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    }
    ~ExternalUrlProbe() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    int count() const { return m_count; }
    // The local file of the last URL opened ("" for a URL that names none).
    QString lastPath() const { return m_last.toLocalFile(); }

    // The first bytes of `path` ("" when it cannot be read).
    Q_INVOKABLE QString head(const QString &path, int bytes) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.read(bytes)) : QString();
    }
    // The title of the PDF document `path` as its information dictionary gives it: a literal
    // string, in UTF-16 behind a byte-order mark or in single bytes. "" without one.
    Q_INVOKABLE QString pdfTitle(const QString &path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray pdf = file.readAll();
        const qsizetype at = pdf.lastIndexOf("/Title (");
        if (at < 0)
            return QString();
        QByteArray raw;
        int depth = 0;
        for (qsizetype i = at + 8; i < pdf.size(); ++i) {
            const char c = pdf.at(i);
            if (c == '\\' && i + 1 < pdf.size()) {
                const char e = pdf.at(++i);
                if (e >= '0' && e <= '7') {
                    int value = 0;
                    for (int n = 0; n < 3 && i < pdf.size() && pdf.at(i) >= '0' && pdf.at(i) <= '7'; ++n, ++i)
                        value = value * 8 + (pdf.at(i) - '0');
                    --i;
                    raw.append(char(value));
                } else {
                    const char *escapes = "n\nr\rt\tb\bf\f";
                    char out = e;
                    for (const char *p = escapes; *p; p += 2) {
                        if (*p == e)
                            out = p[1];
                    }
                    raw.append(out);
                }
            } else if (c == '(') {
                ++depth;
                raw.append(c);
            } else if (c == ')') {
                if (depth-- == 0)
                    break;
                raw.append(c);
            } else {
                raw.append(c);
            }
        }
        if (raw.startsWith("\xFE\xFF")) {
            QStringDecoder utf16(QStringDecoder::Utf16BE);
            return utf16(raw.mid(2));
        }
        return QString::fromLatin1(raw);
    }

public slots:
    void openUrl(const QUrl &url)
    {
        m_last = url;
        ++m_count;
        emit opened();
    }

signals:
    void opened();

private:
    QUrl m_last;
    int m_count = 0;
};
