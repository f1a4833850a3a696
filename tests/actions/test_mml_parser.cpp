/*
 * Pins down how command lines become integer codes and value lists, through the joint parser, the
 * hand parser and the tokenizer they share a vocabulary with. A line is split into a command, an
 * object and key/value items; the command together with its sub-command selects a table entry, and
 * that entry fixes the order of the encoded values. Failures return -1 and, when a string is
 * passed for it, a reason. The last two tests compare the language page with the same parser
 * tables, so a table change needs a matching page change.
 */
#include "DocPage.h"
#include "HandCmdParser.h"
#include "MotorCmdParser.h"
#include "MotorTypeHelper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <limits>

namespace {

// One line and what it should encode to. When result is not 0 the code, values and object columns
// are not compared.
struct EncodeCase {
    const char *line;
    int result;
    int code;
    QList<int32_t> values;
    const char *object;
};

TEST(MotorCmdParser, EncodesLinesThroughTheJointTables)
{
    // Values follow the table and not the line: Duration=500, Angle=30 gives 3000000, 0, 500,
    // because Angle comes first and is multiplied by 100000, and the omitted middle value is 0.
    // Unscaled values are cut toward zero, so 12.9 gives 12 and -12.9 gives -12. When a key is
    // repeated the last one wins, as SPEED=1, SPEED=5 gives 5. PROPORTIONAL maps to 506, 503 or
    // 500 depending on the command in front of it, so neither part alone identifies an entry.
    const EncodeCase cases[] = {
        {"SET RUNMODE: OBJECT=\"J1\", RUNMODE=STOP;", 0, MotorTypeHelper::MODE_STOP, {}, "J1"},
        {"SET MOTIONPARA: OBJECT=\"Arm 1\", PARATYPE=\"ANGLE\", Duration=500, Angle=30;", 0,
         MotorTypeHelper::SET_MOTION_ANGLE, {3000000, 0, 500}, "Arm1"},
        {"SET POSITIONPARA: OBJECT=J, PARATYPE=DIFFERENTIAL, Differential=7;", 0,
         MotorTypeHelper::SET_POSITION_KD, {7}, "J"},
        {"SET POSITIONPARA: OBJECT=J, PARATYPE=Offset, Offset=-3;", 0,
         MotorTypeHelper::SET_POSITION_OFFSET, {-3}, "J"},
        {"SET CURRENTPARA: OBJECT=J, PARATYPE=PROPORTIONAL, Proportional=1;", 0, 506, {1}, "J"},
        {"SET SPEEDPARA: OBJECT=J, PARATYPE=PROPORTIONAL, Proportional=1;", 0, 503, {1}, "J"},
        {"SET POSITIONPARA: OBJECT=J, PARATYPE=PROPORTIONAL, Proportional=1;", 0, 500, {1}, "J"},
        {"STR RUNMODETASK: OBJECT=J, RUNMODE=SPEED, BEGIN_SPEED=1, END_SPEED=2, STEP=0.001;", 0,
         MotorTypeHelper::RUNMODE_TASK_SPEED, {1, 2, 100, 0, 0, 0}, "J"},
        {"SET RUNMODE: OBJECT=J, RUNMODE=SPEED, SPEED=12.9;", 0, MotorTypeHelper::MODE_SPEED, {12}, "J"},
        {"SET RUNMODE: OBJECT=J, RUNMODE=SPEED, SPEED=-12.9;", 0, MotorTypeHelper::MODE_SPEED, {-12}, "J"},
        // 0.57 * 100000 lies just below 57000 in double precision: rounded, not truncated.
        {"SET MOTIONPARA: OBJECT=J, PARATYPE=ANGLE, Angle=0.57;", 0,
         MotorTypeHelper::SET_MOTION_ANGLE, {57000, 0, 0}, "J"},
        {"SET MOTIONPARA: OBJECT=J, PARATYPE=ANGLE, Angle=-0.000004;", 0,
         MotorTypeHelper::SET_MOTION_ANGLE, {0, 0, 0}, "J"},
        {"SET MOTIONPARA: OBJECT=J, PARATYPE=RADIAN_PT, Radian=1, Speed=2;", 0,
         MotorTypeHelper::MODE_POSITION_TORQUE, {100000, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "J"},
        {"SET RUNMODE: OBJECT=J, RUNMODE=SPEED, SPEED=1, SPEED=5;", 0, MotorTypeHelper::MODE_SPEED, {5}, "J"},
        {"SET RUNMODE: OBJECT=J, RUNMODE=SPEED, SPEED=2147483647;", 0, MotorTypeHelper::MODE_SPEED,
         {std::numeric_limits<int32_t>::max()}, "J"},
        {"SET RUNMODE: OBJECT=J, RUNMODE=SPEED, SPEED=-2147483648;", 0, MotorTypeHelper::MODE_SPEED,
         {std::numeric_limits<int32_t>::min()}, "J"},
        // A trailing comma is an empty item, not a value.
        {"SET RUNMODE: OBJECT=J, RUNMODE=SPEED, SPEED=3,;", 0, MotorTypeHelper::MODE_SPEED, {3}, "J"},
        // Failures: unknown sub-commands, case and blanks in the head, text after a second ":".
        {"SET SYSCMD: OBJECT=J, PARATYPE=FACTORY_RESET;", -1, 0, {}, "J"},
        {"SET KPDPARA: OBJECT=J, PARATYPE=KP;", -1, 0, {}, "J"},
        {"set runmode: OBJECT=J, RUNMODE=STOP;", -1, 0, {}, "J"},
        {"SET  RUNMODE: OBJECT=J, RUNMODE=STOP;", -1, 0, {}, "J"},
        {"SET RUNMODE: OBJECT=J: RUNMODE=STOP;", -1, 0, {}, "J"},
        {"SET HANDACTION: OBJECT=H, ACTION=OPEN;", -1, 0, {}, "H"},
        {"no colon here", -1, 0, {}, ""},
    };
    for (const auto &c : cases) {
        // A fresh result per row, so that nothing encoded by an earlier line can satisfy a later
        // comparison.
        MmlCmd cmd;
        EXPECT_EQ(MotorCmdParser::parse(c.line, cmd), c.result) << c.line;
        if (c.result != 0)
            continue;
        EXPECT_EQ(cmd.cmdCode, c.code) << c.line;
        EXPECT_EQ(cmd.paraValues, c.values) << c.line;
        EXPECT_EQ(cmd.objName, QString::fromUtf8(c.object)) << c.line;
    }
}

// A value the line gives must be a number its 32-bit field carries: anything else is refused with
// the parameter named, never encoded as 0 or as the saturated end. A value the line leaves out
// keeps its default of 0.
TEST(MotorCmdParser, RefusesValuesThatAreNotNumbersTheFieldCarries)
{
    struct Case { const char *value; bool ok; int32_t angle; const char *reasonHolds; };
    // The limits follow from the scaling: 21474.83647 times 100000 is 2147483647, the largest
    // 32-bit value, and one step more, 21474.83648, no longer fits. Infinity is reported as out of
    // range, whereas nan is reported as not a number.
    const Case cases[] = {
        {"30", true, 3000000, ""},
        {"-21474.83647", true, std::numeric_limits<int32_t>::min() + 1, ""},
        {"21474.83647", true, std::numeric_limits<int32_t>::max(), ""},
        {"21474.83648", false, 0, "超出"},
        {"1e5", false, 0, "超出"},
        {"-1e5", false, 0, "超出"},
        {"", false, 0, "为空"},
        {"abc", false, 0, "不是数字"},
        {"-", false, 0, "不是数字"},
        {"12.5°", false, 0, "不是数字"},
        {"nan", false, 0, "不是数字"},
        {"inf", false, 0, "超出"},
        {"12,5", false, 0, "“5”"},
    };
    for (const auto &c : cases) {
        // Duration stands behind the tested value, so the accepted rows also show that later items
        // are still read and land in the third place.
        const QString line = QString("SET MOTIONPARA: OBJECT=J1, PARATYPE=ANGLE, Angle=%1, Duration=500;").arg(c.value);
        MmlCmd cmd;
        QString refusal;
        EXPECT_EQ(MotorCmdParser::parse(line, cmd, &refusal), c.ok ? 0 : -1) << line.toStdString();
        if (c.ok) {
            EXPECT_EQ(cmd.paraValues, (QList<int32_t>{c.angle, 0, 500})) << line.toStdString();
            EXPECT_TRUE(refusal.isEmpty());
        } else {
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.reasonHolds))) << line.toStdString() << " -> "
                                                                            << refusal.toStdString();
            // The comma in 12,5 splits the item: Angle=12 is a good value and the loose 5 is what
            // gets refused, so the reason quotes the 5 and need not mention Angle.
            if (QString(c.value) != "12,5") {
                EXPECT_TRUE(refusal.contains("Angle")) << refusal.toStdString();
            }
            // Duration=500 is valid in these lines as well, yet it must not appear: a caller that
            // overlooked the return code would otherwise find a partly filled list.
            EXPECT_TRUE(cmd.paraValues.isEmpty()) << "nothing half-encoded";
        }
    }
    // An unscaled field: 1e30 no longer saturates, letters no longer give 0.
    for (const char *line : {"SET RUNMODE: OBJECT=J, RUNMODE=SPEED, SPEED=1e30;",
                             "SET RUNMODE: OBJECT=J, RUNMODE=SPEED, SPEED=abc;",
                             "SET RUNMODE: OBJECT=J, RUNMODE=SPEED, SPEED=;",
                             "SET RUNMODE: OBJECT=J, RUNMODE=SPEED, SPEED=nan;"}) {
        MmlCmd cmd;
        QString refusal;
        EXPECT_EQ(MotorCmdParser::parse(line, cmd, &refusal), -1) << line;
        EXPECT_TRUE(refusal.contains("SPEED")) << line;
    }
    // Every failure says why.
    for (const char *line : {"SET RUNMODE OBJECT=J;", "SET NOTHING: OBJECT=J;", "SET RUNMODE: OBJECT=J, RUNMODE=FLY;"}) {
        // The three lines fail at different stages: no colon after the command, a command that is
        // not in the table, and a known command with an unknown sub-command.
        MmlCmd cmd;
        QString refusal;
        EXPECT_EQ(MotorCmdParser::parse(line, cmd, &refusal), -1) << line;
        EXPECT_FALSE(refusal.isEmpty()) << line;
    }
}

TEST(HandCmdParser, EncodesFingerPositionsInTableOrder)
{
    // The line names its fingers out of order and leaves three out. The result still has six
    // places: LittleFinger=1 first, IndexFinger=4 fourth, ThumbDownFinger=6 last, and zeros for
    // those not given.
    MmlCmd all;
    ASSERT_EQ(HandCmdParser::parse("SET HANDPOS: OBJECT=H, TYPE=ALLPOS, ThumbDownFinger=6, "
                                   "LittleFinger=1, IndexFinger=4;", all), 0);
    EXPECT_EQ(all.cmdCode, 0x301);
    EXPECT_EQ(all.paraValues, (QList<int32_t>{1, 0, 0, 4, 0, 6}));

    // For a single finger the FINGER value chooses the command code, and the position is the one
    // encoded value. THUMB on its own matches no entry, so the next parse fails.
    MmlCmd finger;
    ASSERT_EQ(HandCmdParser::parse("SET FINGERPOS: OBJECT=H, FINGER=THUMB_DOWN, Position=45;", finger), 0);
    EXPECT_EQ(finger.cmdCode, 0x206);
    EXPECT_EQ(finger.paraValues, QList<int32_t>{45});

    MmlCmd bad;
    EXPECT_EQ(HandCmdParser::parse("SET FINGERPOS: OBJECT=H, FINGER=THUMB, Position=45;", bad), -1);

    // The two vocabularies must not both claim a command, or a caller that asks which parser to
    // use would get two answers.
    for (const char *cmd : {"SET HANDACTION", "SET FINGERPOS", "SET HANDPOS"}) {
        EXPECT_TRUE(HandCmdParser::isHandCmd(cmd)) << cmd;
        EXPECT_FALSE(MotorCmdParser::isMotorCmd(cmd)) << cmd;
    }
    EXPECT_TRUE(MotorCmdParser::isMotorCmd("STR RUNMODETASK"));
    // A command can be outside the joint table and still be a well-formed line: the tokenizer test
    // below splits SET SUSPENDTIME without trouble.
    EXPECT_FALSE(MotorCmdParser::isMotorCmd("SET SUSPENDTIME"));
}

TEST(MmlCmdParser, TokenizesAndReadsCommandAndObject)
{
    // parseLine only splits the text and does not encode it: quotes are stripped, the blank inside
    // the command is kept, and 200 stays a string.
    QJsonObject parsed;
    ASSERT_EQ(MmlCmdParser::parseLine("SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=200;", parsed), 0);
    EXPECT_EQ(parsed.value("COMMAND").toString(), "SET SUSPENDTIME");
    EXPECT_EQ(parsed.value("OBJECT").toString(), "ALL");
    EXPECT_EQ(parsed.value("StayTime").toString(), "200");

    // Both outputs start with a marker value, so the check after the failed call shows that cmd
    // was not written.
    QString cmd = "untouched", object = "untouched";
    EXPECT_EQ(MmlCmdParser::getCmdAndObject("SET RUNMODE:", cmd, object), -1) << "no OBJECT";
    EXPECT_EQ(cmd, "untouched");
    // A closing semicolon is not required, and a trailing comma is tolerated. The blank inside the
    // object is dropped, giving J2.
    EXPECT_EQ(MmlCmdParser::getCmdAndObject("SET RUNMODE: OBJECT=J 2, RUNMODE=STOP,", cmd, object), 0);
    EXPECT_EQ(cmd, "SET RUNMODE");
    EXPECT_EQ(object, "J2");
}

TEST(MmlCmdParser, AnswersThePanelDefinitionQueries)
{
    const auto doc = QJsonDocument::fromJson(R"({"commands": [
        {"cmd": "SET RUNMODE", "type": "Joint", "subCmdName": "RUNMODE", "subCmds": [
            {"subCmdEnum": "SPEED", "paras": [{"paraName": "SPEED", "prompt": "-100~100"}]},
            {"subCmdEnum": "STOP"}]},
        {"cmd": "SET HANDPOS", "type": "Hand", "subCmdName": "TYPE", "subCmds": [
            {"subCmdEnum": "ALLPOS", "paras": [{"paraName": "LittleFinger"}]}]}]})");
    // The definition has one joint command with two sub-commands and one hand command whose
    // parameter has no prompt, which gives the queries below both a present and an absent case.
    const QJsonObject list = doc.object();
    EXPECT_EQ(MmlCmdParser::getCmdNameList(list).toStringList(), (QStringList{"SET RUNMODE", "SET HANDPOS"}));
    EXPECT_EQ(MmlCmdParser::getSubCmdName(list, "SET HANDPOS"), "TYPE");
    EXPECT_EQ(MmlCmdParser::getSubCmdName(list, "NOPE"), "");
    EXPECT_EQ(MmlCmdParser::getSubCmdEnumList(list, "SET RUNMODE", "RUNMODE").toStringList(),
              (QStringList{"SPEED", "STOP"}));
    // The sub-command key has to belong to the command: SET RUNMODE uses RUNMODE, so asking with
    // TYPE gives an empty list even though the command exists.
    EXPECT_TRUE(MmlCmdParser::getSubCmdEnumList(list, "SET RUNMODE", "TYPE").toStringList().isEmpty());
    const QVariantList paras = MmlCmdParser::getSubCmdParaList(list, "SET RUNMODE", "RUNMODE", "SPEED").toList();
    ASSERT_EQ(paras.size(), 1);
    EXPECT_EQ(paras[0].toMap().value("key").toString(), "SPEED");
    EXPECT_EQ(paras[0].toMap().value("prompt").toString(), "-100~100");
    // A missing prompt is delivered as an empty string, so the parameter is still listed.
    const QVariantList noPrompt = MmlCmdParser::getSubCmdParaList(list, "SET HANDPOS", "TYPE", "ALLPOS").toList();
    ASSERT_EQ(noPrompt.size(), 1);
    EXPECT_EQ(noPrompt[0].toMap().value("prompt").toString(), "");
    EXPECT_TRUE(MmlCmdParser::getSubCmdParaList(list, "SET RUNMODE", "RUNMODE", "STOP").toList().isEmpty());
}

} // namespace

namespace {

QString mmlPage()
{
    return zem::test::docPage(QStringLiteral("mml-language.md"));
}

// The page's row of a table entry: command, `key=value`, the value names in order.
QString rowOf(const MmlCmdKey &key, const MmlCmdEntry &entry)
{
    // Unnamed entries are passed over, since there is no text to show for them; the remaining
    // names keep the order of the table.
    QStringList names;
    for (const QString &name : entry.paraNames) {
        if (!name.isEmpty())
            names << QStringLiteral("`%1`").arg(name);
    }
    // The multi-argument form of arg fills the three leading places in one pass, so text already
    // inserted is not searched for placeholders again. The last place is filled by a second call.
    return QStringLiteral("| `%1` | `%2=%3` | %4 |")
        .arg(key.cmd, key.subCmdKey, key.subCmdValue, names.isEmpty() ? QStringLiteral("none") : names.join(", "));
}

} // namespace

TEST(MmlLanguageDoc, ListsEveryCommandOfBothVocabulariesWithItsValuesInOrder)
{
    const QString page = mmlPage();
    ASSERT_FALSE(page.isEmpty());
    // Counts table entries while looking each one up on the page. The lookup proves that nothing
    // is missing there, and the final comparison of counts proves that nothing is extra.
    int rows = 0;
    for (const MmlParaTable *table : {&MotorCmdParser::paraTable(), &HandCmdParser::paraTable()}) {
        for (auto it = table->cbegin(); it != table->cend(); ++it) {
            EXPECT_TRUE(page.contains(rowOf(it.key(), it.value()))) << rowOf(it.key(), it.value()).toStdString();
            ++rows;
        }
    }
    // And no row the parsers do not know.
    static const QRegularExpression pageRow(QStringLiteral("^\\| `[A-Z]+ [A-Z]+` \\| `"), QRegularExpression::MultilineOption);
    EXPECT_EQ(int(page.count(pageRow)), rows);
}

TEST(MmlLanguageDoc, TheScaledValuesThePageNamesAreTheParsersScaledValues)
{
    const QString page = mmlPage();
    const QRegularExpression line(QStringLiteral("The values named\\s+((?:`\\w+`,?\\s*)+)are scaled"));
    const QRegularExpressionMatch m = line.match(page);
    ASSERT_TRUE(m.hasMatch());
    // Splitting leaves blanks or line breaks around the names, because the pattern lets the list
    // wrap over several lines of the page. The lookup below therefore also compares trimmed names.
    const QStringList named = m.captured(1).remove('`').split(',', Qt::SkipEmptyParts);
    ASSERT_FALSE(named.isEmpty());
    // A set, because the same value name can occur in more than one table entry and needs one
    // comparison.
    QSet<QString> all;
    for (const MmlParaTable *table : {&MotorCmdParser::paraTable(), &HandCmdParser::paraTable()}) {
        for (const MmlCmdEntry &entry : *table) {
            for (const QString &name : entry.paraNames) {
                if (!name.isEmpty())
                    all.insert(name);
            }
        }
    }
    for (const QString &name : all) {
        const bool listed = named.contains(name) || std::any_of(named.cbegin(), named.cend(), [&](const QString &n) {
            return n.trimmed() == name;
        });
        // Comparing the two booleans catches both directions: a scaled value that the page leaves
        // out, and a listed value that the parser does not scale.
        EXPECT_EQ(listed, MmlCmdParser::isScaledPara(name)) << name.toStdString();
    }
}
