// Rules over the QML sources as text: which files the app makes, how QML logs, and where its
// colours come from.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QString kSpareLine = QStringLiteral("// Kept as a described component: nothing in the app creates it.");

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

// `name` inside `folder`, both relative to qml/ (the top folder is "").
QString inFolder(const QString &folder, const QString &name)
{
    return QDir::cleanPath(folder.isEmpty() ? name : folder + u'/' + name);
}

// The QML and JS files below qml/, as paths relative to it, and the way one file reaches others:
// a type name resolved in its own folder or a folder it imports, an imported script, or a
// document named in a string (a window URL, a Loader source, a model's file name).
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

    // The files named by a string: relative to `folder`, relative to qml/, or by file name.
    QSet<QString> named(const QString &folder, QString name) const
    {
        name.remove(QRegularExpression(QStringLiteral("^qrc:/qml/")));
        for (const QString &candidate : {inFolder(folder, name), QDir::cleanPath(name)}) {
            if (m_files.contains(candidate))
                return {candidate};
        }
        QSet<QString> byName;
        const QString fileName = QFileInfo(name).fileName();
        for (const QString &file : m_files) {
            if (QFileInfo(file).fileName() == fileName)
                byName.insert(file);
        }
        return byName;
    }

    QSet<QString> reachedFrom(const QString &file) const
    {
        static const QRegularExpression importLine(QStringLiteral("^\\s*\\.?import\\s+\"([^\"]+)\""),
                                                   QRegularExpression::MultilineOption);
        static const QRegularExpression typeUse(QStringLiteral("\\b([A-Z][A-Za-z0-9_]*)\\s*\\{"));
        static const QRegularExpression documentName(QStringLiteral("\"([^\"\\n]*\\.(?:qml|js))\""));
        const QString folder = QFileInfo(file).path() == QStringLiteral(".") ? QString() : QFileInfo(file).path();
        const QString code = withoutComments(text(file));
        QSet<QString> reached;
        QStringList folders{folder};
        for (auto m = importLine.globalMatch(code); m.hasNext();) {
            const QString target = inFolder(folder, m.next().captured(1));
            if (target.endsWith(QLatin1String(".js")))
                reached.insert(target);
            else
                folders.append(target);
        }
        for (auto m = typeUse.globalMatch(code); m.hasNext();) {
            const QString type = m.next().captured(1);
            for (const QString &f : std::as_const(folders)) {
                const QString candidate = inFolder(f, type + QStringLiteral(".qml"));
                if (m_files.contains(candidate)) {
                    reached.insert(candidate);
                    break;
                }
            }
        }
        for (auto m = documentName.globalMatch(code); m.hasNext();)
            reached.unite(named(folder, m.next().captured(1)));
        return reached;
    }

    // Every file made from main.qml or from a document the C++ loads by name.
    QSet<QString> madeByTheApp() const
    {
        QStringList pending{QStringLiteral("main.qml")};
        static const QRegularExpression cppDocument(QStringLiteral("\"([^\"\\n]*\\.qml)\""));
        const QDir source(QStringLiteral(ZEM_SOURCE_ROOT));
        for (const char *folder : {"app", "ui", "operations", "actions", "qualitytest"}) {
            QDirIterator it(source.filePath(QLatin1String(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                for (auto m = cppDocument.globalMatch(readText(it.next())); m.hasNext();)
                    pending.append(named(QString(), m.next().captured(1)).values());
            }
        }
        QSet<QString> made;
        while (!pending.isEmpty()) {
            const QString file = pending.takeLast();
            if (made.contains(file))
                continue;
            made.insert(file);
            for (const QString &next : reachedFrom(file)) {
                if (!made.contains(next))
                    pending.append(next);
            }
        }
        return made;
    }

private:
    QDir m_root;
    QSet<QString> m_files;
};

} // namespace

TEST(QmlSources, EachFileNothingInTheAppCreatesSaysSoInItsFirstLineAndNoOtherFileDoes)
{
    const QmlSources sources;
    const QSet<QString> made = sources.madeByTheApp();
    ASSERT_TRUE(made.contains(QStringLiteral("contents/MotorControlPage.qml"))) << "the page stack is reached";
    ASSERT_TRUE(made.contains(QStringLiteral("UserDef/model3D/Motor6070.qml"))) << "a model named in a string";
    int spare = 0;
    for (const QString &file : sources.files()) {
        const bool marked = sources.text(file).section(u'\n', 0, 0).trimmed() == kSpareLine;
        if (!made.contains(file)) {
            ++spare;
            EXPECT_TRUE(marked) << file.toStdString() << ": nothing in the app creates it; its first line should say so";
        } else {
            EXPECT_FALSE(marked) << file.toStdString() << ": the app creates it, yet its first line says nothing does";
        }
    }
    EXPECT_GT(spare, 0);
}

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

namespace {

// Files that still write colours of their own instead of the theme's; each leaves this list when
// it takes them from the theme, and none joins it.
const QSet<QString> kOwnColoursStill{};

// A colour written out: "#rgb" to "#aarrggbb", Qt.rgba() of numbers, or a colour's name where a
// colour is set. The theme itself and the surfaces of the 3D models' materials are their own.
bool writesAColour(const QString &line)
{
    static const QRegularExpression hex(QStringLiteral("\"#[0-9a-fA-F]{3,8}\""));
    static const QRegularExpression rgba(QStringLiteral("Qt\\.rgba\\(\\s*[0-9.]"));
    static const QRegularExpression named(QStringLiteral("\"(red|green|blue|white|black|gray|grey|yellow|orange)\""));
    if (line.contains(QLatin1String("baseColor:")) || line.contains(QLatin1String("diffuseColor:")))
        return false;
    return hex.match(line).hasMatch() || rgba.match(line).hasMatch()
           || (line.contains(QLatin1String("olor")) && named.match(line).hasMatch());
}

} // namespace

TEST(QmlSources, PagesTakeTheirColoursFromTheTheme)
{
    const QmlSources sources;
    ASSERT_TRUE(writesAColour(QStringLiteral("    color: \"#e74c3c\"")));
    ASSERT_TRUE(writesAColour(QStringLiteral("    border.color: \"red\"")));
    ASSERT_TRUE(writesAColour(QStringLiteral("    color: Qt.rgba(0, 0, 0, 0.4)")));
    ASSERT_FALSE(writesAColour(QStringLiteral("    color: Qt.rgba(c.r, c.g, c.b, 0.1)"))) << "a theme colour made lighter";
    ASSERT_FALSE(writesAColour(QStringLiteral("    color: gConfig.contentRedTextColor")));
    for (const QString &file : sources.files()) {
        if (file == QLatin1String("components/GlobalConfig.qml"))
            continue;
        QStringList lines;
        const QStringList all = withoutComments(sources.text(file)).split(u'\n');
        for (int i = 0; i < all.size(); ++i) {
            if (writesAColour(all[i]))
                lines << QString::number(i + 1);
        }
        if (kOwnColoursStill.contains(file))
            EXPECT_FALSE(lines.isEmpty()) << file.toStdString() << " takes its colours from the theme now: leave the list";
        else
            EXPECT_TRUE(lines.isEmpty()) << file.toStdString() << " writes colours of its own, lines "
                                         << lines.join(u',').toStdString() << ": take them from the theme (gConfig)";
    }
}
