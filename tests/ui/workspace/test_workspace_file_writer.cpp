#include "WorkspaceFileReader.h"
#include "WorkspaceFileWriter.h"
#include "WorkspaceRules.h"

#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

// The workspace file's writer against the file the application has always written
// (workspace_written.json), the reader reading it back, and the value forms of a script
// engine's JSON.stringify, which wrote the files before; and the workspace's name and
// communication-field rules.

namespace {

QByteArray golden()
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/workspace_written.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The golden file's records, each as a map.
QVariantList goldenRecords()
{
    QVariantList out;
    for (const QByteArray &line : golden().mid(1, golden().size() - 2).split('\n')) {
        const QByteArray json = line.endsWith(',') ? line.chopped(1) : line;
        out << QJsonDocument::fromJson(json).object().toVariantMap();
    }
    return out;
}

} // namespace

// The records in any order, with keys the file does not keep, an unknown type, a remote target
// twice and one without a name: the written text is the golden file byte for byte, and the
// reader gives back the records written.
TEST(WorkspaceFileWriter, WritesTheFileTheWorkspaceHasAlwaysWrittenAndTheReaderReadsItBack)
{
    const QVariantList expected = goldenRecords();
    ASSERT_EQ(expected.size(), 7);
    QVariantList given;
    for (const QVariant &r : expected) {
        QVariantMap m = r.toMap();
        if (m.value("type") == "Joint" || m.value("type") == "Hand")
            m.insert("addMethod", "read"), m.insert("x2d", 3), m.insert("remote_target_ip", "10.0.0.9");
        given << m;
    }
    given << QVariantMap{{"type", "Gadget"}, {"name", "G"}}
          << QVariantMap{{"type", "RemoteParams"}, {"remote_target", "far"}, {"remote_target_ip", "10.9.9.9"}}
          << QVariantMap{{"type", "RemoteParams"}, {"remote_target", ""}, {"remote_target_ip", ""}};
    // Groups keep their own order; everything else may come in any order.
    std::mt19937 shuffle(std::random_device{}());
    for (int round = 0; round < 20; ++round) {
        QVariantList mixed = given;
        std::shuffle(mixed.begin(), mixed.end(), shuffle);
        // Restore each group's order (Joints and Cameras have two each) while the groups stay mixed.
        QVariantList joints, cameras;
        for (const QVariant &r : given) {
            if (r.toMap().value("type") == "Joint")
                joints << r;
            if (r.toMap().value("type") == "Camera")
                cameras << r;
        }
        for (QVariant &r : mixed) {
            if (r.toMap().value("type") == "Joint")
                r = joints.takeFirst();
            else if (r.toMap().value("type") == "Camera")
                r = cameras.takeFirst();
        }
        // The first "far" must stay the first: put the duplicate last.
        const auto dup = std::find_if(mixed.begin(), mixed.end(), [](const QVariant &r) {
            return r.toMap().value("remote_target_ip") == "10.9.9.9";
        });
        QVariant d = *dup;
        mixed.erase(dup);
        mixed << d;
        ASSERT_EQ(WorkspaceFileWriter::text(mixed), golden()) << "round " << round;
    }

    const WorkspaceFileReader::Result read = WorkspaceFileReader::parse(golden());
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_TRUE(read.refused.isEmpty());
    ASSERT_EQ(read.records.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(QJsonObject::fromVariantMap(read.records[i].toMap()), QJsonObject::fromVariantMap(expected[i].toMap()))
            << i;
    // What the reader gave, written again, is the same file.
    EXPECT_EQ(WorkspaceFileWriter::text(read.records), golden());

    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(WorkspaceFileWriter::writeFile(dir.path() + "/model.json", expected, &error)) << error.toStdString();
    QFile f(dir.path() + "/model.json");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), golden());
    EXPECT_FALSE(WorkspaceFileWriter::writeFile(dir.path(), expected, &error)) << "a folder in the way";
    EXPECT_FALSE(error.isEmpty());
}

// Each value as the script engine that wrote the files writes it: numbers in every notation, the
// escapes of texts, flags, and a null.
TEST(WorkspaceFileWriter, WritesValuesAsTheScriptEngineDid)
{
    QJSEngine engine;
    const QStringList scripts = {
        "0", "-0", "1", "-1", "12.300000190734863", "-179.99998474121094", "0.1 + 0.2", "1e21", "1e20",
        "123456789012345680000", "1e-6", "1e-7", "1.5e-7", "-2.5e-10", "5e-324", "1.7976931348623157e308",
        "2147483648", "-2147483649", "4294967296.5", "100", "1/3", "NaN", "Infinity",
        "'plain'", "'中文 名'", "'quote \" back \\\\ slash'", "'tab\\tnew\\nline\\rcr'", "'\\b\\f'",
        "'\\u0001\\u001f\\u007f'", "'},\\n{'", "'\\ud83d\\ude00'", "true", "false", "null"};
    for (const QString &script : scripts) {
        const QJSValue value = engine.evaluate(QStringLiteral("(") + script + QLatin1Char(')'));
        ASSERT_FALSE(value.isError()) << script.toStdString();
        const QByteArray expected = engine.evaluate(QStringLiteral("JSON.stringify(") + script + QLatin1Char(')'))
                                        .toString()
                                        .toUtf8();
        EXPECT_EQ(WorkspaceFileWriter::jsonValue(value.toVariant()), expected) << script.toStdString();
        EXPECT_EQ(WorkspaceFileWriter::jsonValue(QVariant::fromValue(value)), expected) << script.toStdString();
    }
    // A lone surrogate has no UTF-8 form (the engine's text turned it into "?"): escaped, it reads back.
    EXPECT_EQ(WorkspaceFileWriter::jsonValue(QString(QChar(0xd800)) + "x"), "\"\\ud800x\"");
    // Whole numbers as Qt holds them.
    EXPECT_EQ(WorkspaceFileWriter::jsonValue(QVariant(int(-7))), "-7");
    EXPECT_EQ(WorkspaceFileWriter::jsonValue(QVariant(qint64(1) << 53)), "9007199254740992");
    EXPECT_EQ(WorkspaceFileWriter::jsonValue(QVariant(float(12.3f))), "12.300000190734863");
}

TEST(WorkspaceRules, NamesAreMadeUniqueWithTheFirstFreeNumber)
{
    struct Case {
        const char *base;
        QStringList taken;
        const char *expected;
    };
    const Case cases[] = {
        {"Joint0", {}, "Joint0"},
        {"Joint0", {"Joint1"}, "Joint0"},
        {"Joint0", {"Joint0"}, "Joint0_2"},
        {"Joint0", {"Joint0", "Joint0_2", "Joint0_3"}, "Joint0_4"},
        {"Joint0", {"Joint0", "Joint0_3"}, "Joint0_2"},
        {"Joint0_2", {"Joint0_2"}, "Joint0_2_2"},
        {"", {""}, "_2"},
        {"joint0", {"Joint0"}, "joint0"}, // names differ in case as they are looked up
    };
    for (const Case &c : cases)
        EXPECT_EQ(WorkspaceRules::uniqueName(c.base, c.taken), c.expected) << c.base;

    // Through the placed-object list as QML hands it over.
    QStandardItemModel list;
    list.setItemRoleNames({{Qt::UserRole + 1, "name"}, {Qt::UserRole + 2, "type"}});
    for (const char *name : {"Joint0", "Joint0_2", "Hand0"}) {
        auto *row = new QStandardItem;
        row->setData(QString::fromLatin1(name), Qt::UserRole + 1);
        list.appendRow(row);
    }
    WorkspaceRules rules;
    EXPECT_EQ(rules.uniqueName("Joint0", &list), "Joint0_3");
    EXPECT_EQ(rules.uniqueName("Hand1", &list), "Hand1");
    EXPECT_EQ(rules.uniqueName("Joint0", nullptr), "Joint0") << "no list, no names taken";

    EXPECT_EQ(WorkspaceRules::cleanName("J o#i*n-t_1"), "Join-t_1");
    EXPECT_EQ(WorkspaceRules::cleanName("关节1"), "1");
    EXPECT_EQ(WorkspaceRules::cleanName("***"), "");
}

// The dialog shows the record (a field the record lacks or holds as no number shows the
// record's default), and what it writes back is the record's fields with the match switch as
// `isMatch`: a round trip keeps every field.
TEST(WorkspaceRules, TheCommunicationDialogShowsAndWritesBackTheRecordsFields)
{
    const QVariantMap record{{"name", "J1"},          {"deviceIndex", -1},        {"canType", 5},
                             {"canIndex", 1},         {"baudRate", 500},          {"appId", 12},
                             {"isMatch", true},       {"connectType", 1},         {"devType", 0},
                             {"cycleTime", 250000},   {"masterIndex", 0},         {"slvId", 40},
                             {"remote_target", "far"}, {"remote_target_ip", "10.0.0.2"},
                             {"remote_local_ip", "10.0.0.1"}, {"remote_target_port", 7001},
                             {"remote_local_port", 7002.0}, {"subtype", "KPL-WJ50-60"}};
    const QVariantMap shown = WorkspaceRules::commuDialogValues(record);
    EXPECT_EQ(shown.size(), WorkspaceRules::commuFields().size() + 1);
    EXPECT_EQ(shown.value("matchSwitchIndex"), 0);
    EXPECT_EQ(shown.value("remote_local_port").metaType().id(), QMetaType::Int);
    EXPECT_FALSE(shown.contains("subtype"));

    QVariantMap back = WorkspaceRules::commuRecordFields(shown);
    EXPECT_EQ(back.value("isMatch"), true);
    back.remove("isMatch");
    for (auto it = back.cbegin(); it != back.cend(); ++it)
        EXPECT_EQ(it.value().toString(), record.value(it.key()).toString()) << it.key().toStdString();

    // A dialog object: its properties of the same names.
    QObject dialog;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        dialog.setProperty(it.key().toLatin1().constData(), it.value());
    dialog.setProperty("appId", 9);
    dialog.setProperty("matchSwitchIndex", 1);
    const QVariantMap fromObject = WorkspaceRules::commuRecordFields(QVariant::fromValue(&dialog));
    EXPECT_EQ(fromObject.value("appId"), 9);
    EXPECT_EQ(fromObject.value("isMatch"), false);
    EXPECT_EQ(fromObject.value("remote_target"), "far");

    // A record without the fields, or with what is no number, shows the defaults.
    const QVariantMap bare = WorkspaceRules::commuDialogValues(
        QVariantMap{{"baudRate", "fast"}, {"appId", QVariant()}, {"cycleTime", 1e12}});
    EXPECT_EQ(bare.value("baudRate"), 1000);
    EXPECT_EQ(bare.value("appId"), 1);
    EXPECT_EQ(bare.value("cycleTime"), 1000000) << "beyond what the field holds";
    EXPECT_EQ(bare.value("devType"), 1);
    EXPECT_EQ(bare.value("remote_target"), "");
    EXPECT_EQ(bare.value("matchSwitchIndex"), 1);
}

TEST(WorkspaceRules, ATypedCommunicationNumberIsTakenOnlyWhenTheFieldCarriesIt)
{
    struct Case {
        const char *field;
        const char *text;
        int devType;
        bool ok;
        int value;
        const char *error;
    };
    const Case cases[] = {
        {"appId", "12", 0, true, 12, ""},
        {"appId", " 127 ", 0, true, 127, ""},
        {"appId", "1", 0, true, 1, ""},
        {"appId", "0", 0, false, 0, "CAN ID须在 1 到 127 之间"},
        {"appId", "128", 0, false, 0, "CAN ID须在 1 到 127 之间"},
        {"appId", "", 0, false, 0, "CAN ID须为整数"},
        {"appId", "1x", 0, false, 0, "CAN ID须为整数"},
        {"appId", "12.5", 0, false, 0, "CAN ID须为整数"},
        {"appId", "12,5", 0, false, 0, "CAN ID须为整数"},
        {"deviceIndex", "-1", 0, true, -1, ""},
        {"deviceIndex", "2147483647", 0, true, 2147483647, ""},
        {"deviceIndex", "2147483648", 0, false, 0, "设备号须为整数"},
        {"deviceIndex", "99999999999", 0, false, 0, "设备号须为整数"},
        {"canIndex", "abc", 0, false, 0, "通道选择须为整数"},
        {"slvId", "40", 0, true, 40, ""},
        {"slvId", "41", 0, false, 0, "从站地址须在 0 到 40 之间"},
        {"slvId", "127", 1, true, 127, ""},
        {"slvId", "128", 2, false, 0, "从站地址须在 0 到 127 之间"},
        {"slvId", "-1", 1, false, 0, "从站地址须在 0 到 127 之间"},
    };
    for (const Case &c : cases) {
        const QVariantMap r = WorkspaceRules::commuNumber(c.field, c.text, c.devType);
        EXPECT_EQ(r.value("ok").toBool(), c.ok) << c.field << " " << c.text;
        if (c.ok)
            EXPECT_EQ(r.value("value"), c.value) << c.field << " " << c.text;
        else
            EXPECT_EQ(r.value("error").toString(), QString::fromUtf8(c.error)) << c.field << " " << c.text;
    }
    EXPECT_FALSE(WorkspaceRules::commuNumber("baudRate", "1000").value("ok").toBool()) << "not a typed field";
}
