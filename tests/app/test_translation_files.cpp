#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// The translation sources beside the QML they translate; the compiled files are built into
// ZEM_LANGUAGE_DIR. A text marked with qsTr() in the QML but missing from the files, or left
// unfinished, shows in Chinese to a user who chose English.

namespace {

const QString sourceRoot = QStringLiteral(TEST_DATA_DIR "/../../..");

struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString translationType; // "" when finished
    QStringList translations; // one, or one per numerus form
    bool numerus = false;
    qint64 line = 0;
};

struct TsFile
{
    QString language;
    std::vector<TsMessage> messages;
    QString error;
};

TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open ") + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage *message = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"context") {
            context.clear();
            message = nullptr;
        } else if (name == u"name" && !message) {
            context = xml.readElementText();
        } else if (name == u"message") {
            ts.messages.push_back({});
            message = &ts.messages.back();
            message->context = context;
            message->numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            message->line = xml.lineNumber();
        } else if (message && name == u"source") {
            message->source = xml.readElementText();
        } else if (message && name == u"comment") {
            message->comment = xml.readElementText();
        } else if (message && name == u"translation") {
            message->translationType = xml.attributes().value(QLatin1String("type")).toString();
            if (!message->numerus)
                message->translations << xml.readElementText();
        } else if (message && name == u"numerusform") {
            message->translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        ts.error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return ts;
}

QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(?:L?\\d+|n|Ln)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

QString joined(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QLatin1Char(' '));
}

bool hasHan(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return han.match(text).hasMatch();
}

QString where(const TsMessage &m)
{
    return QStringLiteral("line %1, %2 \"%3\"").arg(m.line).arg(m.context, m.source);
}

std::string failureTable(const QStringList &failures)
{
    return QStringLiteral("%1 message(s):\n  ").arg(failures.size()).toStdString()
           + failures.join(QStringLiteral("\n  ")).toStdString();
}

// The texts the QML marks for translation (qsTr, or QT_TR_NOOP for a text translated where it
// is shown), keyed as lupdate keys them: the file's base name is the context. Only plain
// literals are used in qml/, which is all lupdate can extract.
std::vector<std::pair<QString, QString>> qmlTexts(const QString &root)
{
    static const QRegularExpression call(QStringLiteral(R"re(\b(?:qsTr|QT_TR_NOOP)\(\s*"((?:[^"\\]|\\.)*)"\s*[,)])re"));
    static const QRegularExpression blockComment(QStringLiteral(R"(/\*.*?\*/)"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression lineComment(QStringLiteral(R"(^\s*//[^\n]*)"),
                                                QRegularExpression::MultilineOption);
    std::vector<std::pair<QString, QString>> texts;
    QDirIterator it(root, {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString code = QString::fromUtf8(file.readAll());
        code.remove(blockComment).remove(lineComment);
        const QString context = QFileInfo(file.fileName()).completeBaseName();
        for (auto m = call.globalMatch(code); m.hasNext();) {
            QString text = m.next().captured(1);
            text.replace(QLatin1String("\\n"), QLatin1String("\n"))
                .replace(QLatin1String("\\t"), QLatin1String("\t"))
                .replace(QLatin1String("\\\""), QLatin1String("\""))
                .replace(QLatin1String("\\'"), QLatin1String("'"))
                .replace(QLatin1String("\\\\"), QLatin1String("\\"));
            texts.emplace_back(context, text);
        }
    }
    return texts;
}

// The finished messages of `ts` that the compiled file `translator` gives otherwise: a stale or
// partly compiled file shows the source text for what it lacks.
QStringList compiledMismatches(const QTranslator &translator, const TsFile &ts, const QString &name)
{
    QStringList failures;
    for (const TsMessage &m : ts.messages) {
        if (!m.translationType.isEmpty() || m.source.trimmed().isEmpty() || m.numerus || m.translations.isEmpty()
            || m.translations.first().isEmpty())
            continue;
        const QByteArray context = m.context.toUtf8();
        const QByteArray source = m.source.toUtf8();
        const QByteArray comment = m.comment.toUtf8();
        const QString got = translator.translate(context.constData(), source.constData(),
                                                 m.comment.isEmpty() ? nullptr : comment.constData());
        if (got != m.translations.first())
            failures << where(m) + QStringLiteral(": %1.qm gives \"%2\", %1.ts \"%3\"")
                                       .arg(name, got, m.translations.first());
    }
    return failures;
}

class TranslationFiles : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_english = new TsFile(readTs(sourceRoot + QStringLiteral("/language/english.ts")));
        s_chinese = new TsFile(readTs(sourceRoot + QStringLiteral("/language/chinese.ts")));
    }
    static void TearDownTestSuite()
    {
        delete s_english;
        delete s_chinese;
        s_english = s_chinese = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_english->error.isEmpty()) << s_english->error.toStdString();
        ASSERT_TRUE(s_chinese->error.isEmpty()) << s_chinese->error.toStdString();
        ASSERT_FALSE(s_english->messages.empty());
    }

    static TsFile *s_english;
    static TsFile *s_chinese;
};

TsFile *TranslationFiles::s_english = nullptr;
TsFile *TranslationFiles::s_chinese = nullptr;

TEST_F(TranslationFiles, EveryEnglishMessageIsFinishedAndKeepsItsPlaceholders)
{
    EXPECT_EQ(s_english->language, "en");
    QStringList failures;
    for (const TsMessage &m : s_english->messages) {
        if (!m.translationType.isEmpty()) {
            failures << where(m) + QStringLiteral(": type=\"%1\"").arg(m.translationType);
            continue;
        }
        if (m.source.trimmed().isEmpty())
            continue; // qsTr("") and qsTr(" ") have nothing to translate
        if (m.translations.isEmpty())
            failures << where(m) + QStringLiteral(": no translation");
        const QSet<QString> wanted = placeholders(m.source);
        for (const QString &t : m.translations) {
            if (t.trimmed().isEmpty())
                failures << where(m) + QStringLiteral(": empty translation");
            else if (hasHan(t))
                failures << where(m) + QStringLiteral(": Chinese left in \"%1\"").arg(t);
            // A numerus form may leave out %n (the singular "one file"), never add a marker.
            const QSet<QString> got = placeholders(t);
            const QSet<QString> count{QStringLiteral("%n"), QStringLiteral("%Ln")};
            const bool same = m.numerus ? (got - count) == (wanted - count) && (got - wanted).isEmpty()
                                        : got == wanted;
            if (!same)
                failures << where(m)
                                + QStringLiteral(": placeholders [%1] in \"%2\", source has [%3]")
                                      .arg(joined(placeholders(t)), t, joined(wanted));
        }
    }
    EXPECT_TRUE(failures.isEmpty())
        << failureTable(failures)
        << "\nrefresh with: cmake --build <build dir> --target update_translations";
}

TEST_F(TranslationFiles, EveryQmlTextIsInBothFiles)
{
    QSet<QString> english, chinese;
    for (const TsMessage &m : s_english->messages)
        english.insert(m.context + QLatin1Char('\n') + m.source);
    for (const TsMessage &m : s_chinese->messages)
        chinese.insert(m.context + QLatin1Char('\n') + m.source);

    const auto texts = qmlTexts(sourceRoot + QStringLiteral("/qml"));
    ASSERT_FALSE(texts.empty()) << "no qsTr() found below " << sourceRoot.toStdString() << "/qml";
    QStringList failures;
    for (const auto &[context, source] : texts) {
        const QString key = context + QLatin1Char('\n') + source;
        if (!english.contains(key))
            failures << QStringLiteral("english.ts lacks %1 \"%2\"").arg(context, source);
        if (!chinese.contains(key))
            failures << QStringLiteral("chinese.ts lacks %1 \"%2\"").arg(context, source);
    }
    // Both files are refreshed together, so neither holds a message the other lacks.
    for (const QString &key : english - chinese)
        failures << QStringLiteral("only english.ts has %1").arg(QString(key).replace('\n', ' '));
    for (const QString &key : chinese - english)
        failures << QStringLiteral("only chinese.ts has %1").arg(QString(key).replace('\n', ' '));
    EXPECT_TRUE(failures.isEmpty())
        << failureTable(failures)
        << "\nrefresh with: cmake --build <build dir> --target update_translations";
}

// The Chinese file shows the source texts where they are the Chinese wording; it translates only
// source texts without Chinese (the English ones), and into Chinese.
TEST_F(TranslationFiles, ChineseFileShowsTheSourceTexts)
{
    EXPECT_EQ(s_chinese->language, "zh_CN");
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    QStringList failures;
    for (const TsMessage &m : s_chinese->messages) {
        for (const QString &t : m.translations) {
            if (t.isEmpty() || t == m.source)
                continue;
            if (m.source.contains(chinese))
                failures << where(m) + QStringLiteral(": a Chinese source translated as \"%1\"").arg(t);
            else if (!t.contains(chinese))
                failures << where(m) + QStringLiteral(": translated as \"%1\", not into Chinese").arg(t);
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failureTable(failures);
}

// A source text without Chinese shows in the Chinese window as written unless the Chinese file
// translates it. Only what is no word to translate may stay: texts without a word of two letters
// (numbers, signs, single-letter axes and joint names such as "X", "+Y", "j1", "l3:") and these.
TEST_F(TranslationFiles, ChineseFileTranslatesEveryEnglishWord)
{
    static const QSet<QString> exempt{
        // units
        QStringLiteral("mm"), QStringLiteral("ms"), QStringLiteral("rad"), QStringLiteral("rad/s"),
        // rotations about the axes
        QStringLiteral("RX"), QStringLiteral("RY"), QStringLiteral("RZ"),
        // protocols, ids and addresses, said so in the Chinese window too
        QStringLiteral("CAN"), QStringLiteral("CAN ID"), QStringLiteral("CanID"), QStringLiteral("ID"),
        QStringLiteral("id"), QStringLiteral("IP"), QStringLiteral("URL"), QStringLiteral("TCP"),
        QStringLiteral("RS485"),
        // controller gains
        QStringLiteral("PID"), QStringLiteral("Kp"), QStringLiteral("Ki"), QStringLiteral("Kp(0~500)"),
        // anti-aliasing methods
        QStringLiteral("SSAA"), QStringLiteral("MSAA"),
        // the humanoid page's joint names
        QStringLiteral("rarm1:"), QStringLiteral("rarm2:"), QStringLiteral("larm1:"), QStringLiteral("larm2:"),
        QStringLiteral("rl1:"), QStringLiteral("rl2:"), QStringLiteral("rl3:"), QStringLiteral("rl4:"),
        QStringLiteral("rl5:"), QStringLiteral("rl6:"),
    };
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList failures;
    for (const TsMessage &m : s_chinese->messages) {
        const QString text = m.source.trimmed();
        if (hasHan(text) || !text.contains(word) || exempt.contains(text))
            continue;
        if (!m.translationType.isEmpty() || m.translations.isEmpty() || !hasHan(m.translations.first()))
            failures << where(m) + QStringLiteral(": no finished Chinese translation");
    }
    EXPECT_TRUE(failures.isEmpty()) << failureTable(failures);

    // What the file finishes reaches the window: the compiled file gives every finished text.
    QTranslator translator;
    ASSERT_TRUE(translator.load(ZEM_LANGUAGE_DIR "/chinese.qm"));
    EXPECT_EQ(translator.translate("HandControlPage", "Close"), QStringLiteral("关闭"));
    const QStringList stale = compiledMismatches(translator, *s_chinese, QStringLiteral("chinese"));
    EXPECT_TRUE(stale.isEmpty()) << failureTable(stale);
}

TEST_F(TranslationFiles, CompiledEnglishFileTranslatesWhatTheSourceSays)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(ZEM_LANGUAGE_DIR "/english.qm"));

    struct Known { const char *context; const char *source; const char *english; };
    const Known known[] = {
        {"main", "泽蒙上位机枢工台", "ZemHub Console"},
        {"MainWidget", "关节", "Joint"},
        {"MotorControlPage", "启动电机", "Start motor"},
        {"MotorControlPage", "减速比", "Reduction ratio"},
        {"DialogSearchMotor", "搜索电机", "Search motors"},
        {"SpinBoxPidFrame", "设置", "Set"},
        {"DialogSetting", "设置", "Settings"},
        // A joint command's refusal, said by the checked road in C++.
        {"JointTargetRoad", "%1未填写，指令未下发。", "%1 is empty; nothing was sent."},
    };
    for (const Known &k : known)
        EXPECT_EQ(translator.translate(k.context, k.source), QString::fromUtf8(k.english))
            << k.context << " " << k.source;

    // A stale or partly compiled file shows the source text for what it lacks.
    const QStringList failures = compiledMismatches(translator, *s_english, QStringLiteral("english"));
    EXPECT_TRUE(failures.isEmpty()) << failureTable(failures);
}

} // namespace
