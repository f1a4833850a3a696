/*
 * Drives the composer that turns a command, an object name and key/value pairs into one line of
 * text, then feeds that line to MotorCmdParser to see the same command code, object and numbers
 * come back. The composer answers with a line and a reason, and a refused input is expected to
 * leave the line empty. Plain, sub-command and QML entry points are exercised, the QML ones taking
 * variants and returning a map. The last test covers the hint check, which the QML sub-command
 * form applies before composing.
 */
#include "MmlLineComposer.h"
#include "MotorCmdParser.h"
#include "MotorTypeHelper.h"

#include <gtest/gtest.h>

namespace {

// A composed line must parse back to the command and object it was made for.
TEST(MmlLineComposer, ComposesLinesTheParserReadsBack)
{
    struct Case {
        const char *command;
        const char *name;
        const char *paraType;
        QList<QPair<QString, QString>> values;
        const char *line;
        int code;
        QList<int32_t> paraValues;
    };
    // PARATYPE is written only when paraType is not empty. The third row passes an empty one, so
    // its line goes from OBJECT straight to RUNMODE=SPEED and the mode travels as an ordinary
    // unquoted value, yet it still parses to MODE_SPEED with -120 as its one number.
    const Case cases[] = {
        {"SET COMMUPARA", "J1", "CAN_ID", {{"CanId", "5"}},
         "SET COMMUPARA: OBJECT=\"J1\", PARATYPE=\"CAN_ID\", CanId=5;", MotorTypeHelper::SET_CAN_ID, {5}},
        {"SET SYSCMD", "关节_2", "STORE_FLASH", {},
         "SET SYSCMD: OBJECT=\"关节_2\", PARATYPE=\"STORE_FLASH\";", MotorTypeHelper::SAVE_PARAMETER, {}},
        {"SET RUNMODE", "j-3", "", {{"RUNMODE", "SPEED"}, {"SPEED", "-120"}},
         "SET RUNMODE: OBJECT=\"j-3\", RUNMODE=SPEED, SPEED=-120;", MotorTypeHelper::MODE_SPEED, {-120}},
    };
    for (const Case &c : cases) {
        const auto result = MmlLineComposer::compose(QString::fromUtf8(c.command), QString::fromUtf8(c.name),
                                                     QString::fromUtf8(c.paraType), c.values);
        EXPECT_EQ(result.line, QString::fromUtf8(c.line));
        EXPECT_TRUE(result.reason.isEmpty()) << result.reason.toStdString();
        MmlCmd cmd;
        // A fatal check, because cmd holds nothing worth comparing once the parse has failed.
        ASSERT_EQ(MotorCmdParser::parse(result.line, cmd), 0) << c.line;
        EXPECT_EQ(cmd.cmdCode, c.code) << c.line;
        EXPECT_EQ(cmd.objName, QString::fromUtf8(c.name)) << c.line;
        EXPECT_EQ(cmd.paraValues, c.paraValues) << c.line;
    }
}

// A quoted sub-command other than PARATYPE keeps its quotes and still parses to its mode.
TEST(MmlLineComposer, SubCommandLinesParseToTheirMode)
{
    struct Case {
        const char *subValue;
        QList<QPair<QString, QString>> values;
        const char *line;
        int code;
    };
    const Case cases[] = {
        {"SPEED", {{"SPEED", "2000"}}, "SET RUNMODE: OBJECT=\"J1\", RUNMODE=\"SPEED\", SPEED=2000;", MotorTypeHelper::MODE_SPEED},
        {"STOP", {}, "SET RUNMODE: OBJECT=\"J1\", RUNMODE=\"STOP\";", MotorTypeHelper::MODE_STOP},
    };
    for (const Case &c : cases) {
        // Here the caller names the sub-command key itself. Its value comes out quoted, while the
        // pairs that follow stay bare: RUNMODE="SPEED", SPEED=2000.
        const auto result = MmlLineComposer::composeWithSubCommand(QStringLiteral("SET RUNMODE"), QStringLiteral("J1"),
                                                                   QStringLiteral("RUNMODE"),
                                                                   QString::fromUtf8(c.subValue), c.values);
        EXPECT_EQ(result.line, QString::fromUtf8(c.line));
        MmlCmd cmd;
        ASSERT_EQ(MotorCmdParser::parse(result.line, cmd), 0) << c.line;
        EXPECT_EQ(cmd.cmdCode, c.code) << c.line;
    }
    // The sub-command value is checked like a name: its semicolon would end the command early and
    // let the rest of the text start another one.
    const auto refused = MmlLineComposer::composeWithSubCommand(QStringLiteral("SET RUNMODE"), QStringLiteral("J1"),
                                                                QStringLiteral("RUNMODE"), QStringLiteral("STOP;SET"));
    EXPECT_TRUE(refused.line.isEmpty());
}

// Every character the tokenizer treats as syntax or drops would let a name pick another
// command, object or value; such names and values are refused with a reason naming them.
TEST(MmlLineComposer, RefusesNamesAndValuesHoldingSyntax)
{
    struct Case {
        const char *tag;
        const char *name;
        const char *value;
    };
    // Rows that aim at the name keep the harmless value 5, and rows that aim at the value keep the
    // name J1, so one input at a time is at fault. In the first row the name closes the OBJECT
    // quote and would slip a second PARATYPE in front of the real one.
    const Case cases[] = {
        {"quote", "J1\", PARATYPE=\"STORE_FLASH", "5"},
        {"semicolon", "J1;SET SYSCMD", "5"},
        {"colon", "J:1", "5"},
        {"comma", "J1,CanId=9", "5"},
        {"equals", "J=1", "5"},
        {"blank", "Arm 1", "5"}, // the tokenizer would address "Arm1"
        {"empty", "", "5"},
        {"value with a second key", "J1", "5, CanId=9"},
        {"empty value", "J1", ""},
    };
    for (const Case &c : cases) {
        const auto result = MmlLineComposer::compose(QStringLiteral("SET COMMUPARA"), QString::fromUtf8(c.name),
                                                     QStringLiteral("CAN_ID"),
                                                     {{QStringLiteral("CanId"), QString::fromUtf8(c.value)}});
        EXPECT_TRUE(result.line.isEmpty()) << c.tag << ": " << result.line.toStdString();
        EXPECT_FALSE(result.reason.isEmpty()) << c.tag;
        // An empty name is found in any string, so looking for it would prove nothing. Rows whose
        // value is not 5 blame the value, and their reason need not mention J1.
        if (*c.name && QString::fromUtf8(c.value) == QLatin1String("5")) {
            EXPECT_TRUE(result.reason.contains(QString::fromUtf8(c.name))) << c.tag;
        }
    }
}

TEST(MmlLineComposer, QmlFormTakesKeyValuePairs)
{
    // The explicit QVariant around the pair keeps it one nested element of the outer list instead
    // of letting the two lists merge. The integer 12 is written as plain digits.
    const QVariantMap ok = MmlLineComposer::composeForQml(
        QStringLiteral("SET COMMUPARA"), QStringLiteral("J1"), QStringLiteral("CAN_ID"),
        {QVariant(QVariantList{QStringLiteral("CanId"), 12})});
    EXPECT_EQ(ok.value("line").toString(), QStringLiteral("SET COMMUPARA: OBJECT=\"J1\", PARATYPE=\"CAN_ID\", CanId=12;"));
    EXPECT_TRUE(ok.value("reason").toString().isEmpty());

    // An entry that is a bare string has no value to go with its key; the whole line is refused
    // rather than composed without that entry.
    const QVariantMap malformed = MmlLineComposer::composeForQml(
        QStringLiteral("SET COMMUPARA"), QStringLiteral("J1"), QStringLiteral("CAN_ID"), {QVariant(QStringLiteral("CanId"))});
    EXPECT_TRUE(malformed.value("line").toString().isEmpty());
    EXPECT_FALSE(malformed.value("reason").toString().isEmpty());
}

// The panel's hints are enforced: the table of what a user types into a field beside its hint.
TEST(MmlLineComposer, TypedValuesMustBeNumbersWithinThePanelsHint)
{
    struct Case { const char *key; const char *value; const char *hint; bool ok; };
    // Hints come in several forms: a range, a range with a unit behind it, a plus/minus limit, a
    // list of permitted numbers, and numbered choices with labels. Range ends are inclusive, so
    // -720 passes and 720.5 does not. An empty hint still demands a number, which is why 12 passes
    // and x fails.
    const Case cases[] = {
        {"Angle", "30", "-720~720", true},
        {"Angle", "-720", "-720~720", true},
        {"Angle", "720.5", "-720~720", false},
        {"Angle", "1e5", "-720~720", false},
        {"Angle", "", "-720~720", false},
        {"Angle", "-", "-720~720", false},
        {"Angle", "abc", "-720~720", false},
        {"Angle", "12,5", "-720~720", false},
        {"STEP", "0.5", "0.001~1.0(rad)", true},
        {"STEP", "2", "0.001~1.0(rad)", false},
        {"POSITION", "-2147483647", "+/-2147483647", true},
        {"POSITION", "2147483648", "+/-2147483647", false},
        {"ReduceRatio", "101", "51, 81, 101, 121", true},
        {"ReduceRatio", "100", "51, 81, 101, 121", false},
        {"IMM", "2", "0:顺序,1:立即,2:相对", true},
        {"IMM", "3", "0:顺序,1:立即,2:相对", false},
        {"Torque", "12", "", true},
        {"Torque", "x", "", false},
        {"Duration", "4294967295", "0~4294967295", false}, // beyond the 32-bit field the line travels in
    };
    for (const Case &c : cases) {
        // An empty answer means the value is accepted; otherwise the text is the explanation and
        // has to name the key, so the user can tell which field is meant.
        const QString why = MmlLineComposer::checkHintedValue(c.key, QString::fromUtf8(c.value), QString::fromUtf8(c.hint));
        EXPECT_EQ(why.isEmpty(), c.ok) << c.key << "=" << c.value << " " << why.toStdString();
        if (!c.ok) {
            EXPECT_TRUE(why.contains(c.key)) << why.toStdString();
        }
    }
    // A third element in a pair is its hint. 800 lies outside -720~720, so no line is made and the
    // reason repeats the hint.
    const QVariantMap refused = MmlLineComposer::composeWithSubCommandForQml(
        "SET MOTIONPARA", "J1", "PARATYPE", "ANGLE", QVariantList{QVariant(QVariantList{"Angle", "800", "-720~720"})});
    EXPECT_TRUE(refused.value("line").toString().isEmpty());
    EXPECT_TRUE(refused.value("reason").toString().contains("-720~720")) << refused.value("reason").toString().toStdString();
    // The Speed pair has no third element and goes through without a range check. The angle keeps
    // its sign and fraction as typed, since scaling to an integer is left to the parser.
    const QVariantMap composed = MmlLineComposer::composeWithSubCommandForQml(
        "SET MOTIONPARA", "J1", "PARATYPE", "ANGLE", {QVariantList{"Angle", "-45.5", "-720~720"}, QVariantList{"Speed", "0"}});
    EXPECT_EQ(composed.value("line").toString(), "SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=-45.5, Speed=0;");
}

} // namespace
