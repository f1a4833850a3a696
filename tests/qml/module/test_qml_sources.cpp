// Rules over the QML sources as text: how QML logs.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Line comments go (not the "//" of a URL inside a string, which follows a colon).
QString withoutComments(const QString &text)
{
    static const QRegularExpression comment(QStringLiteral("(^|[^:])//[^\\n]*"));
    return QString(text).replace(comment, QStringLiteral("\\1"));
}

// The QML and JS files below qml/, as paths relative to it.
class QmlSources
{
public:
    QmlSources()
        : m_root(QStringLiteral(ZEM_QML_SOURCE_DIR))
    {
        QDirIterator it(m_root.path(), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            m_files.insert(m_root.relativeFilePath(it.next()));
    }

    const QSet<QString> &files() const { return m_files; }
    QString text(const QString &file) const { return readText(m_root.filePath(file)); }

private:
    QDir m_root;
    QSet<QString> m_files;
};

} // namespace

TEST(QmlSources, EveryConsoleCallLogsUnderTheQmlCategory)
{
    const QmlSources sources;
    static const QRegularExpression bare(
        QStringLiteral("\\bconsole\\.(log|debug|info|warn|error|trace|assert|count|time|timeEnd|profile|profileEnd|"
                       "exception)\\s*\\((?!\\s*QmlLog\\.category\\b)"));
    int calls = 0;
    for (const QString &file : sources.files()) {
        const QString code = withoutComments(sources.text(file));
        calls += int(code.count(QStringLiteral("QmlLog.category")));
        for (auto m = bare.globalMatch(code); m.hasNext();) {
            const auto match = m.next();
            ADD_FAILURE() << file.toStdString() << ": console." << match.captured(1).toStdString()
                          << " without QmlLog.category, at offset " << match.capturedStart();
        }
    }
    EXPECT_GT(calls, 0);
    const QString helper = sources.text(QStringLiteral("js/QmlLog.js"));
    EXPECT_TRUE(helper.contains(QLatin1String("LoggingCategory { name: \"zem.qml\" }"))) << "the category docs/logging.md lists";
}
