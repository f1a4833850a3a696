/*
 * Runs XmlHelper against real files in temporary folders: creating and recording actions, raw
 * edits, saving and loading node graphs, and expanding references into command text. Files the
 * store did not produce are written straight into its folder, and bytes are compared afterwards
 * because a refused write must leave them alone. A store remembers what it knows of a file between
 * calls, so some tests build a second one on the same folder to force a fresh look. Bounds on
 * depth, element count and expansion are tested by result and by elapsed time. The last two tests
 * compare the format page with the reader and writer.
 */
#include "DocPage.h"
#include "MotorCmdParser.h"
#include "SmallFilesystem.h"
#include "XmlHelper.h"
#include "ActionXmlText.h"

#include <QDomElement>
#include <QElapsedTimer>
#include <QFile>
#include <QHashSeed>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <functional>
#include <QDir>
#include <QDomDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so every TEST_F here starts with its own
// empty folder and a store that remembers nothing.
class XmlHelperTest : public ::testing::Test
{
protected:
    // Must stay declared before store: members are initialised in declaration order and store is
    // built from this folder's path. In reverse, the folder is removed only after the store is
    // gone.
    QTemporaryDir dir;
    XmlHelper store{dir.path()};

    QString path(const QString &name) const { return store.folderPath() + "/" + name; }
    // A file that cannot be opened gives the same empty array as an empty file, so tests that care
    // about existence ask QFile::exists instead.
    QByteArray contents(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Replaces the whole file, since WriteOnly truncates. The fatal check inside requires a void
    // function and leaves only this helper, so a failed open is recorded while the calling test
    // carries on.
    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(XmlHelperTest, CreateRecordAndList)
{
    // createFile adds .xml when the suffix is missing and accepts an existing suffix in capitals,
    // so upper.XML keeps its spelling.
    EXPECT_TRUE(store.createFile("demo"));
    EXPECT_FALSE(store.createFile("demo")) << "second create of the same name";
    EXPECT_EQ(contents("demo.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n</root>\n");
    EXPECT_TRUE(store.createFile("upper.XML"));
    EXPECT_TRUE(QFile::exists(path("upper.XML")));
    EXPECT_TRUE(store.readAllActionNames("demo.xml").isEmpty());

    // The joints probe number formatting: 12345.67891 needs ten digits, which a six-digit default
    // would shorten to 12345.7, and -0.00001 comes out as -1e-05. QJsonObject keeps its keys
    // sorted, so J1 is written before J2 whatever the order here.
    const QJsonObject joints = QJsonDocument::fromJson(R"({"J2": 30, "J1": 12.3456789, "J3": 12345.67891, "J4": -0.00001})").object();
    // Hand H has seven numbers, of which the first six are used; Short has five, too few for the
    // six fingers, and leaves no line in the expected text although the recording succeeds.
    const QJsonObject hands = QJsonDocument::fromJson(R"({"H": "1, 2,3,4,5,6,7", "Short": "1,2,3,4,5"})").object();
    ASSERT_TRUE(store.writeAction("pose", joints, hands, "demo.xml"));
    EXPECT_FALSE(store.writeAction("pose", {}, {}, "demo.xml")) << "name already used";
    EXPECT_TRUE(contents("demo.xml").startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>"));

    // Starts at 7 to show that the call writes it: an action without a repeat element counts as 1.
    int repeat = 7;
    const QString cmds = store.readRefActionCmds("pose", "demo.xml", repeat);
    EXPECT_EQ(repeat, 1);
    EXPECT_EQ(cmds,
              "SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=12.3456789;\n"
              "SET MOTIONPARA: OBJECT=\"J2\", PARATYPE=\"ANGLE\", Angle=30;\n"
              "SET MOTIONPARA: OBJECT=\"J3\", PARATYPE=\"ANGLE\", Angle=12345.67891;\n"
              "SET MOTIONPARA: OBJECT=\"J4\", PARATYPE=\"ANGLE\", Angle=-1e-05;\n"
              "SET HANDPOS: OBJECT=\"H\", TYPE=\"ALLPOS\", LittleFinger=1, RingFinger=2, MiddleFinger=3, "
              "IndexFinger=4, ThumbUpFinger=5, ThumbDownFinger=6;\n");
    EXPECT_EQ(store.readAllActionNames("demo.xml"), QVariantList{"pose"});
    // Replayed, the angle above 10000° reaches the joint to the encoder's last count.
    MmlCmd replayed;
    // Index 2 is the line of J3. Scaled by 100000, 12345.67891 becomes 1234567891, so a single
    // digit lost while recording would show up here.
    ASSERT_EQ(MotorCmdParser::parse(cmds.split('\n').at(2), replayed), 0);
    EXPECT_EQ(replayed.paraValues.value(0), 1234567891);

    // Into a file that does not exist yet: created with the declaration first.
    const QJsonObject notANumber = QJsonDocument::fromJson(R"({"J1": "thirty"})").object();
    EXPECT_FALSE(store.writeAction("bad", notANumber, {}, "demo.xml")) << "no made-up angle is recorded";
    EXPECT_FALSE(store.hasActionNode("bad", "demo.xml"));

    // A pose with neither joints nor hands is still a valid action, and recording into a missing
    // file creates that file.
    ASSERT_TRUE(store.writeAction("empty", {}, {}, "fresh.xml"));
    EXPECT_TRUE(contents("fresh.xml").startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>"));
    EXPECT_TRUE(store.readAllFileNames().contains("fresh.xml"));
}

// A recording that cannot be written says why: the name taken, or the disk full (the file
// then stays as it was).
TEST(XmlHelperRecording, ARefusedRecordingSaysWhy)
{
    QTemporaryDir dir;
    XmlHelper store(dir.path());
    const QJsonObject pose = QJsonDocument::fromJson(R"({"J1": 10})").object();
    ASSERT_TRUE(store.writeAction("pose", pose, {}, "a.xml"));
    EXPECT_FALSE(store.writeAction("pose", pose, {}, "a.xml"));
    EXPECT_TRUE(store.lastError().contains("pose") && store.lastError().contains("已有")) << store.lastError().toStdString();

    SmallFilesystem fs(256);
    // The small filesystem may not be available on the machine running the tests. The part above
    // needs no mount and has already been checked by then.
    if (!fs.isMounted())
        GTEST_SKIP() << fs.skipReason().toStdString();
    XmlHelper full(fs.path());
    ASSERT_TRUE(full.writeAction("first", pose, {}, "a.xml"));
    const QByteArray before = fs.read("xml/a.xml");
    ASSERT_TRUE(fs.fill(0));
    // Two thousand joints at more than 50 characters a line make over 100 KB of text, so the
    // recording cannot squeeze into space the first one left behind.
    QJsonObject big;
    for (int i = 0; i < 2000; ++i)
        big.insert(QString("J%1").arg(i), i);
    EXPECT_FALSE(full.writeAction("second", big, {}, "a.xml"));
    EXPECT_TRUE(full.lastError().contains("磁盘空间不足")) << full.lastError().toStdString();
    EXPECT_EQ(fs.read("xml/a.xml"), before);
}

TEST_F(XmlHelperTest, RefusesUnsafeNamesAndBrokenFiles)
{
    ASSERT_TRUE(store.createFile("a.xml"));
    // Names with either kind of slash, the parent folder and the empty name are refused by all
    // four calls. Because a.xml exists, the check after the loop also shows that no call dropped
    // the folder part and acted on a.xml instead.
    for (const char *bad : {"../a.xml", "sub/a.xml", "..", "", "a\\b.xml"}) {
        EXPECT_FALSE(store.createFile(bad)) << bad;
        EXPECT_FALSE(store.deleteFile(bad)) << bad;
        EXPECT_FALSE(store.writeAction("x", {}, {}, bad)) << bad;
        EXPECT_TRUE(store.readAllActionNames(bad).isEmpty()) << bad;
    }
    EXPECT_TRUE(QFile::exists(path("a.xml")));

    // A joint name with MML syntax would run another command: the pose is refused.
    const QJsonObject evil = QJsonDocument::fromJson(R"({"J1\", RUNMODE=\"STOP": 1})").object();
    EXPECT_FALSE(store.writeAction("evil", evil, {}, "a.xml"));
    EXPECT_TRUE(store.readAllActionNames("a.xml").isEmpty());

    writeFile("broken.xml", "<root><action name=\"x\">");
    EXPECT_FALSE(store.writeAction("y", {}, {}, "broken.xml"));
    EXPECT_EQ(contents("broken.xml"), "<root><action name=\"x\">") << "a broken file stays as it was";

    // Creating fills in a missing suffix but deleting does not, so a shortened name cannot remove
    // a file the caller did not spell out.
    EXPECT_FALSE(store.deleteFile("a")) << "no suffix is added on delete";
    EXPECT_TRUE(store.deleteFile("a.xml"));
    EXPECT_FALSE(store.updateAction("", "<action/>", ""));
}

TEST_F(XmlHelperTest, RawEditDeleteAndCombine)
{
    ASSERT_TRUE(store.createFile("f.xml"));
    ASSERT_TRUE(store.writeAction("A", {}, {}, "f.xml"));
    // The edited text must be well-formed and have an action element at its root: the first
    // attempt has the wrong root, the second is never closed.
    EXPECT_FALSE(store.updateAction("A", "<command/>", "f.xml"));
    EXPECT_FALSE(store.updateAction("A", "<action>", "f.xml"));
    // The name argument wins over the attribute in the text. Although the edit says other, the
    // action is stored and read back as A, so a raw edit cannot rename an action.
    ASSERT_TRUE(store.updateAction("A", "<action name=\"other\"><command>L1;</command><repeat>3</repeat></action>", "f.xml"));
    int repeat = 0;
    const QString raw = store.readAction("A", "f.xml", repeat);
    EXPECT_EQ(repeat, 3);
    EXPECT_TRUE(raw.startsWith("    <action name=\"A\">\n")) << raw.toStdString();
    EXPECT_TRUE(raw.endsWith("    </action>\n")) << raw.toStdString();
    // Set to 9 so that the next check can show the count is left alone when the action is not
    // found.
    repeat = 9;
    EXPECT_TRUE(store.readAction("missing", "f.xml", repeat).isEmpty());
    EXPECT_EQ(repeat, 9);

    // The first two items are the usable kinds, a reference and a pause. The entry with an unknown
    // type and the plain number are skipped without failing the call.
    const QVariantList items = {QVariantMap{{"type", "action"}, {"name", "A"}},
                                QVariantMap{{"type", "delay"}, {"value", 500}},
                                QVariantMap{{"type", "other"}}, QVariant(5)};
    ASSERT_TRUE(store.combineRefActions(items, "C", "f.xml"));
    EXPECT_FALSE(store.combineRefActions(items, "C", "f.xml")) << "name already used";
    // Unlike a recording, combining needs the file to exist already, and the failed attempt must
    // not create it.
    EXPECT_FALSE(store.combineRefActions(items, "D", "none.xml"));
    EXPECT_FALSE(QFile::exists(path("none.xml")));
    const QString combined = store.readAction("C", "f.xml");
    EXPECT_TRUE(combined.contains("refAction=\"A\"")) << combined.toStdString();
    EXPECT_TRUE(combined.contains("StayTime=500;</command>")) << combined.toStdString();

    // Deleting a name that is not there counts as success and changes no action.
    ASSERT_TRUE(store.deleteAction("nobody", "f.xml"));
    EXPECT_EQ(store.readAllActionNames("f.xml"), (QVariantList{"A", "C"}));
    // C still refers to A at this point; the deletion goes through regardless, and the reference
    // is left without a target.
    ASSERT_TRUE(store.deleteAction("A", "f.xml"));
    EXPECT_EQ(store.readAllActionNames("f.xml"), QVariantList{"C"});
}

// Fixed to action G of g.xml. The round-trip test later declares a local variable of the same
// name, which hides this function from there on, so its call has to stay above that declaration.
QJsonArray readConns(XmlHelper &store)
{
    return store.readActionConns("G", "g.xml");
}

// The nodes and the connections of an action are read one after the other; each read gives what
// the file holds then, also when it changed in between, by the store or from outside.
TEST_F(XmlHelperTest, GraphReadsFollowTheFile)
{
    ASSERT_TRUE(store.createFile("g.xml"));
    // The root element is called actions here and root elsewhere; the reader finds the actions
    // under either.
    writeFile("g.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<actions><action name="G"><start id="s" nextId="c"/><command id="c">A;</command>
<connections><conn fromNodeId="s" fromPortId="out0" toNodeId="c" toPortId="in0"/></connections></action>
<action name="H"><command id="h">B;</command></action></actions>
)");
    EXPECT_EQ(store.readActionNodes("G", "g.xml").size(), 2);
    EXPECT_EQ(store.readActionNodes("G", "g.xml").size(), 2) << "the same again";
    EXPECT_EQ(store.readActionNodes("H", "g.xml").at(0)["id"].toString(), "h") << "another action of the same bytes";
    EXPECT_EQ(store.readActionConns("G", "g.xml").size(), 1);

    // Nodes are read once more right before the outside write, so that anything remembered from
    // this read would be out of date when the connections are asked for.
    EXPECT_EQ(store.readActionNodes("G", "g.xml").size(), 2);
    writeFile("g.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<actions><action name="G"><start id="s"/><connections/></action></actions>
)");
    // The new bytes have an empty connections element. A 1 here would mean the connections came
    // from the earlier content.
    EXPECT_EQ(store.readActionConns("G", "g.xml").size(), 0) << "changed from outside after the nodes were read";
    EXPECT_EQ(store.readActionNodes("G", "g.xml").size(), 1);

    const QJsonArray conns = QJsonDocument::fromJson(
        R"([{"fromNodeId": "s", "fromPortId": "out0", "toNodeId": "d", "toPortId": "in0"}])").array();
    const QJsonArray nodes = QJsonDocument::fromJson(R"([
        {"xmlTag": "start", "id": "s", "nextId": "d"}, {"xmlTag": "command", "id": "d", "cmdText": "C;"}])").array();
    // The same trap for a save made by the store itself: this read comes just before the update,
    // and the reads after it must show node d and its text.
    EXPECT_EQ(store.readActionNodes("G", "g.xml").size(), 1);
    ASSERT_TRUE(store.updateActionNodes("G", conns, nodes, "g.xml"));
    EXPECT_EQ(store.readActionConns("G", "g.xml").at(0)["toNodeId"].toString(), "d") << "saved by the store in between";
    EXPECT_EQ(store.readActionNodes("G", "g.xml").at(1)["cmdText"].toString(), "C;");
}

TEST_F(XmlHelperTest, NodeGraphRoundTrip)
{
    ASSERT_TRUE(store.createFile("g.xml"));
    EXPECT_FALSE(store.updateActionNodes("G", {}, {}, "missing.xml"));
    // Gives the action an old command and a repeat of 4, both of which have to be gone once the
    // graph has been saved.
    ASSERT_TRUE(store.updateAction("G", "<action><command>OLD;</command><repeat>4</repeat></action>", "g.xml"));

    const QJsonArray conns = QJsonDocument::fromJson(
        R"([{"fromNodeId": "s", "fromPortId": "out0", "toNodeId": "c", "toPortId": "in0"}])").array();
    // The nodes cover the conversions to attributes: 120.0 is read back as the text 120, false as
    // the text false, and null as empty text. An empty cmdText is not present at all when the
    // start node is read again.
    const QJsonArray nodes = QJsonDocument::fromJson(R"([
        {"xmlTag": "start", "id": "s", "name": "Start", "x": 120.0, "y": 0.5, "nextId": "c", "cmdText": ""},
        {"id": "c", "name": "Cmd", "cmdText": "SET RUNMODE: OBJECT=J, RUNMODE=STOP;", "nextId": ""},
        {"xmlTag": "condition", "id": "k", "isCDATA": true, "cmdText": "a < b && c", "trueBranch": "$quit$"},
        {"xmlTag": "rand", "id": "r", "rmax": 3, "flag": false, "none": null},
        {"xmlTag": "mml", "id": "m", "mmObj": {"a": "b"}},
        {"xmlTag": "other", "id": "o"}])").array();
    ASSERT_TRUE(store.updateActionNodes("G", conns, nodes, "g.xml"));

    const QJsonArray read = store.readActionNodes("G", "g.xml");
    ASSERT_EQ(read.size(), 6);
    EXPECT_EQ(read[0]["nodeType"].toString(), "StartNode");
    EXPECT_EQ(read[0]["x"].toString(), "120");
    EXPECT_EQ(read[0]["y"].toString(), "0.5");
    // Checked with contains and not by value, because value would give an empty string for a
    // missing key too.
    EXPECT_FALSE(read[0].toObject().contains("cmdText"));
    EXPECT_EQ(read[1]["nodeType"].toString(), "CommandNode") << "no xmlTag gives a command element";
    EXPECT_EQ(read[1]["cmdText"].toString(), "SET RUNMODE: OBJECT=J, RUNMODE=STOP;");
    EXPECT_EQ(read[2]["cmdText"].toString(), "a < b && c");
    EXPECT_EQ(read[3]["rmax"].toString(), "3");
    EXPECT_EQ(read[3]["flag"].toString(), "false");
    EXPECT_EQ(read[3]["none"].toString(), "");
    EXPECT_EQ(read[4]["mmObj"].toObject(), QJsonObject({{"a", "b"}})) << "mmObj is written as the attr child";
    EXPECT_EQ(read[5]["nodeType"].toString(), "");
    EXPECT_EQ(read[5]["xmlTag"].toString(), "other") << "an unknown element keeps its name";
    EXPECT_TRUE(read[2]["isCDATA"].toBool());

    // What was read saves back unchanged, unknown elements and CDATA included.
    ASSERT_TRUE(store.updateActionNodes("G2", readConns(store), read, "g.xml"));
    // G2 did not exist before, so saving a graph also adds an action. Comparing with the array
    // that was read, not the one first written, matters: the first has numbers and a null where
    // the second has strings.
    EXPECT_EQ(store.readActionNodes("G2", "g.xml"), read);

    const QJsonArray readConns = store.readActionConns("G", "g.xml");
    ASSERT_EQ(readConns.size(), 1);
    EXPECT_EQ(readConns[0]["toPortId"].toString(), "in0");

    int repeat = 0;
    store.readAction("G", "g.xml", repeat);
    EXPECT_EQ(repeat, 1) << "the repeat element is replaced by the graph";
    EXPECT_FALSE(store.readAction("G", "g.xml").contains("OLD;"));
    EXPECT_TRUE(store.readActionConns("nobody", "g.xml").isEmpty());
}

// The same graph saved under two hash seeds gives the golden file byte for byte, and so does
// saving again what a load of it gives: a file changes only where the graph changed. Other
// actions of the file, hand-written with attributes in any order, are written in the one order.
TEST_F(XmlHelperTest, SavedGraphsAreTheSameUnderEveryHashSeed)
{
    // TEST_DATA_DIR has to be a string literal macro, since it is joined with the file name at
    // compile time.
    QFile golden(QStringLiteral(TEST_DATA_DIR "/graph.golden.xml"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray expected = golden.readAll();
    const QJsonArray conns = QJsonDocument::fromJson(R"([
        {"toPortId": "in0", "toNodeId": "w", "fromPortId": "out0", "fromNodeId": "s"},
        {"toPortId": "in0", "toNodeId": "c", "fromPortId": "outTrue", "fromNodeId": "k"}])").array();
    // Holds six kinds of node, with zero positions, empty texts, a CDATA condition and the
    // attribute note beside the usual ones, to exercise the writer's ordering of known and other
    // attributes.
    const QJsonArray nodes = QJsonDocument::fromJson(R"([
        {"xmlTag": "start", "name": "Start", "id": "s", "x": 50, "y": 50, "nextId": "w", "cmdText": ""},
        {"xmlTag": "wait", "name": "Wait", "id": "w", "x": 200, "y": 60, "cmdText": "", "tol": "0.1",
         "delay": "0", "timeOut": "10000", "nextId": "k", "note": "kept"},
        {"xmlTag": "condition", "name": "If", "id": "k", "x": 400, "y": 60, "isCDATA": true,
         "cmdText": "position > 10", "trueBranch": "c", "targetObject": "J1"},
        {"xmlTag": "command", "name": "Cmd", "id": "c", "x": 600, "y": 60, "cmdText": "L;", "nextId": ""},
        {"xmlTag": "reference", "name": "Ref", "id": "r", "x": 600, "y": 200, "cmdText": "", "refAction": "Rec",
         "nextId": ""},
        {"xmlTag": "rand", "name": "Rand", "id": "n", "x": 0, "y": 0, "cmdText": "", "rmax": 4, "nextId": ""}])")
                                  .array();
    // Writes the same starting file before each save, so the second result does not build on the
    // first. The seed influences the iteration order of Qt's hash containers, and any such order
    // leaking into the output would make the two results differ. The Rec action has zeta in front
    // of alpha to show that actions outside the edited graph are ordered too.
    const auto saveUnder = [&](bool deterministic) {
        if (deterministic)
            QHashSeed::setDeterministicGlobalSeed();
        else
            QHashSeed::resetRandomGlobalSeed();
        writeFile("g.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
                           "<action name=\"Rec\"><command zeta=\"z\" refAction=\"Other\" alpha=\"a\"/></action>\n"
                           "</root>\n");
        EXPECT_TRUE(store.updateActionNodes("G", conns, nodes, "g.xml"));
        return contents("g.xml");
    };
    const QByteArray first = saveUnder(true);
    const QByteArray second = saveUnder(false);
    // The seed belongs to the whole process, so it is set back to random before other tests run.
    QHashSeed::resetRandomGlobalSeed();
    EXPECT_EQ(first.toStdString(), expected.toStdString());
    EXPECT_EQ(second.toStdString(), expected.toStdString());

    // Both reads finish before the save starts, since they are its arguments; the load and the
    // save work on the same file.
    ASSERT_TRUE(store.updateActionNodes("G", store.readActionConns("G", "g.xml"), store.readActionNodes("G", "g.xml"),
                                        "g.xml"));
    EXPECT_EQ(contents("g.xml").toStdString(), expected.toStdString()) << "a load saved back changes nothing";
}

// A file nested far deeper than any action file is refused at once, without the DOM parser
// (which takes minutes at this depth); the file stays as it was and nothing else is hurt.
TEST_F(XmlHelperTest, ADeeplyNestedFileIsRefusedAtOnce)
{
    const int deep = 100000;
    const QByteArray bytes = "<root><action name=\"A\">" + QByteArray("<a>").repeated(deep)
                             + QByteArray("</a>").repeated(deep) + "</action></root>";
    writeFile("deep.xml", bytes);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(store.readAllActionNames("deep.xml").isEmpty());
    EXPECT_TRUE(store.readActionNodes("A", "deep.xml").isEmpty());
    EXPECT_FALSE(store.writeAction("B", {}, {}, "deep.xml"));
    EXPECT_FALSE(store.updateActionNodes("A", {}, {}, "deep.xml"));
    // One second for four refused calls leaves room for a slow machine, yet is far below what
    // building the document at this depth would take.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(contents("deep.xml"), bytes);

    // A raw edit of that depth is refused the same way; a file of the depth allowed still loads.
    ASSERT_TRUE(store.createFile("ok.xml"));
    clock.restart();
    // The raw text comes from the caller and not from a file, so it needs the depth check of its
    // own before it is parsed; ok.xml must still have no action afterwards.
    EXPECT_FALSE(store.updateAction("A", "<action>" + QString("<a>").repeated(deep) + QString("</a>").repeated(deep)
                                             + "</action>", "ok.xml"));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(store.readAllActionNames("ok.xml").isEmpty());
    // With 62 nested elements, the root and the action the depth is exactly 64 and the action is
    // listed. The file over.xml adds one more level, making 65, and lists nothing.
    const int allowed = 64 - 2; // root and action around the nesting
    writeFile("edge.xml", "<root><action name=\"E\">" + QByteArray("<a>").repeated(allowed)
                              + QByteArray("</a>").repeated(allowed) + "</action></root>");
    EXPECT_EQ(store.readAllActionNames("edge.xml"), QVariantList{"E"});
    writeFile("over.xml", "<root><action name=\"E\">" + QByteArray("<a>").repeated(allowed + 1)
                              + QByteArray("</a>").repeated(allowed + 1) + "</action></root>");
    EXPECT_TRUE(store.readAllActionNames("over.xml").isEmpty());
}

// The shape of a 4 MB file of small actions, `count` of them.
QByteArray wideFile(int count)
{
    // Each action costs two elements, itself and its command, so the result holds 2 * count + 1 of
    // them, the root included.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
    for (int i = 0; i < count; ++i)
        xml += "    <action name=\"a" + QByteArray::number(i) + "\">\n        <command>SET POS J1 1</command>\n    </action>\n";
    return xml + "</root>\n";
}

// 66,000 small actions in 4 MB took 10 s to open, most of it the DOM parser's allocations: a
// file of far more elements than any the store writes is refused at once, and left as it is.
TEST_F(XmlHelperTest, AFileOfFarMoreActionsThanAnyRecordingIsRefusedAtOnce)
{
    // 66,000 actions make 132,001 elements. The calls below cover listing, reading, expansion, the
    // graph, recording and deleting, because each of them has to load the file.
    const QByteArray bytes = wideFile(66000);
    writeFile("wide.xml", bytes);
    QElapsedTimer clock;
    clock.start();
    int repeat = 0;
    EXPECT_TRUE(store.readAllActionNames("wide.xml").isEmpty());
    EXPECT_EQ(store.readAction("a1", "wide.xml"), "");
    EXPECT_EQ(store.readRefActionCmds("a1", "wide.xml", repeat), "");
    EXPECT_TRUE(store.readActionNodes("a1", "wide.xml").isEmpty());
    EXPECT_FALSE(store.writeAction("B", {}, {}, "wide.xml"));
    EXPECT_FALSE(store.deleteAction("a1", "wide.xml"));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(contents("wide.xml"), bytes);
}

// The bound is on what a file holds, so the store never writes a file it would then refuse:
// a recording into a full file fails and leaves it unchanged, whether the store knows the file
// (the new action is spliced in without a parse) or reads it afresh.
TEST_F(XmlHelperTest, ARecordingIntoAFullFileIsRefused)
{
    // With a limit of N elements, (N - 1) / 2 actions fit beside the root. The file starts one
    // short of that, so the next recording fills it and the one after must fail.
    const int most = int(actionxml::kMaxDocumentElements - 1) / 2; // the root, then two a pose
    writeFile("full.xml", wideFile(most - 1));
    ASSERT_TRUE(store.writeAction("last", {}, {}, "full.xml")) << "parsed: room for one more";
    const QByteArray full = contents("full.xml");
    EXPECT_EQ(store.readAllActionNames("full.xml").size(), most);
    // The store wrote this file itself a moment ago, so it has to know the element count without
    // parsing the text again in order to refuse.
    EXPECT_FALSE(store.writeAction("spliced", {}, {}, "full.xml"));
    EXPECT_EQ(contents("full.xml"), full);

    XmlHelper fresh{dir.path()}; // knows nothing of the file: parses it
    EXPECT_FALSE(fresh.writeAction("parsed", {}, {}, "full.xml"));
    EXPECT_EQ(contents("full.xml"), full);
    EXPECT_EQ(fresh.readAllActionNames("full.xml").size(), most);
    EXPECT_TRUE(fresh.readAction("last", "full.xml").contains("name=\"last\""));
    // Deleting an action gives back its two elements, so the file takes one more recording. A full
    // file is therefore refused for what it holds now and does not stay blocked.
    EXPECT_TRUE(fresh.deleteAction("last", "full.xml"));
    EXPECT_TRUE(fresh.writeAction("again", {}, {}, "full.xml"));
}

// Each bound refusal leaves the user a reason naming the file (or the edited action) and the
// bound; the next operation that is not refused drops it, and failures of other kinds give none.
TEST_F(XmlHelperTest, ARefusalByABoundSaysWhy)
{
    const int deep = 1000;
    writeFile("deep.xml", "<root><action name=\"A\">" + QByteArray("<a>").repeated(deep)
                              + QByteArray("</a>").repeated(deep) + "</action></root>");
    // Used as the number of actions, the element limit gives about twice as many elements as
    // permitted, while full.xml below is filled just as far as still loads.
    writeFile("wide.xml", wideFile(int(actionxml::kMaxDocumentElements)));
    const int most = int(actionxml::kMaxDocumentElements - 1) / 2;
    writeFile("full.xml", wideFile(most));
    ASSERT_TRUE(store.createFile("ok.xml"));
    const QString depth = QString::number(actionxml::kMaxDocumentDepth);
    const QString elements = QString::number(actionxml::kMaxDocumentElements);
    const QString deepEdit = "<action>" + QString("<a>").repeated(deep) + QString("</a>").repeated(deep) + "</action>";

    // The callback runs one operation and returns true if it was refused; said lists the fragments
    // its message must contain.
    struct Case {
        const char *what;
        std::function<bool()> refused;
        QStringList said;
    };
    // The callbacks capture by reference and run later in the loop, so the store, the files and
    // the edit text have to outlive the table. The row for the full file expects both numbers, as
    // its message states the element and the depth limit together.
    const Case cases[] = {
        {"list of a deep file", [&] { return store.readAllActionNames("deep.xml").isEmpty(); }, {"deep.xml", depth}},
        {"graph of a deep file", [&] { return store.readActionNodes("A", "deep.xml").isEmpty(); }, {"deep.xml", depth}},
        {"list of a wide file", [&] { return store.readAllActionNames("wide.xml").isEmpty(); }, {"wide.xml", elements}},
        {"graph save into a wide file",
         [&] { return !store.updateActionNodes("a1", {}, {}, "wide.xml"); },
         {"wide.xml", elements}},
        {"recording into a full file", [&] { return !store.writeAction("more", {}, {}, "full.xml"); }, {"full.xml", elements, depth}},
        {"a deep raw edit", [&] { return !store.updateAction("E", deepEdit, "ok.xml"); }, {"E", depth}},
    };
    for (const Case &c : cases) {
        // Listing a good file first drops the reason left by the previous row; without it, a row
        // that set no reason could pass on the old text.
        ASSERT_TRUE(store.readAllActionNames("ok.xml").isEmpty());
        EXPECT_EQ(store.lastError(), "") << c.what;
        EXPECT_TRUE(c.refused()) << c.what;
        const QString said = store.lastError();
        for (const QString &part : c.said)
            EXPECT_TRUE(said.contains(part)) << c.what << ": " << said.toStdString();
    }
    EXPECT_EQ(contents("full.xml"), wideFile(most)) << "a refused recording leaves the file as it was";

    writeFile("broken.xml", "<root><action name=\"A\">");
    EXPECT_FALSE(store.writeAction("B", {}, {}, "broken.xml"));
    EXPECT_EQ(store.lastError(), "") << "a file that does not parse is not refused by a bound";
    ASSERT_TRUE(store.writeAction("B", {}, {}, "ok.xml"));
    EXPECT_FALSE(store.writeAction("B", {}, {}, "ok.xml"));
    EXPECT_FALSE(store.lastError().contains(elements)) << "a name already used is not a bound";
    EXPECT_TRUE(store.lastError().contains("“B”")) << "but it is said";
}

// A file with references, repeats, mml elements and a cycle, for both expansions.
const char kExpansionFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<root>
  <action name="A"><command>SET SUSPENDTIME: OBJECT="ALL", PARATYPE="BY_TIME", StayTime=100;</command><command refAction="B"/></action>
  <action name="B"><command>LB;</command><repeat>2</repeat></action>
  <action name="A3"><command>LA</command><command refAction="B"/><repeat>3</repeat></action>
  <action name="Missing"><command>LM;</command><command refAction="nowhere"/></action>
  <action name="Outer"><command>LO;</command><command refAction="Inner"/></action>
  <action name="Inner"><command>LI;</command><command refAction="nowhere"/></action>
  <action name="Zero"><command>LZ;</command><repeat>0</repeat></action>
  <action name="Mml"><mml tag="SET MOTIONPARA" obj="J1" posUnit="ANGLE" pos="30"/><mml tag="SET MOTIONPARA" obj="J1" posUnit="ANGLE"/><mml tag="SET MOTIONPARA" obj="J1&quot;, RUNMODE=&quot;STOP" posUnit="ANGLE" pos="1"/></action>
  <action name="Ref"><reference refAction="" actionName="B"/></action>
  <action name="Self"><command>LS;</command><command refAction="Loop"/></action>
  <action name="Loop"><command>LL;</command><command refAction="Self"/></action>
  <action name="Huge"><command refAction="Mid"/></action>
  <action name="Mid"><command refAction="Big"/><repeat>100000</repeat></action>
  <action name="Big"><command>X;</command><command>Y;</command><repeat>100000</repeat></action>
</root>
)";

TEST_F(XmlHelperTest, ExpandsReferencesAndRepeats)
{
    // The text form and the list form treat repeats differently. For A3 the text holds one pass,
    // LA and LB twice, and hands the count 3 back to the caller; the list applies the count
    // itself, 3 times 3 entries, which makes 9.
    writeFile("e.xml", kExpansionFile);
    const QString suspend = "SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=100;";
    int repeat = 0;
    EXPECT_EQ(store.readRefActionCmds("A", "e.xml", repeat), suspend + "\nLB;\nLB;");
    EXPECT_EQ(repeat, 1);
    EXPECT_EQ(store.readRefActionCmds("A3", "e.xml", repeat), "LA\nLB;\nLB;");
    EXPECT_EQ(repeat, 3);
    EXPECT_EQ(store.collectAllActionCommands("A3", "e.xml").size(), 9);
    EXPECT_EQ(store.collectAllActionCommands("A3", "e.xml").first(), "LA;") << "a ';' is ensured";

    // A reference to a name that does not exist is passed over and the action's own commands
    // remain, in both forms.
    EXPECT_EQ(store.readRefActionCmds("Missing", "e.xml", repeat), "LM;");
    EXPECT_EQ(store.collectAllActionCommands("Missing", "e.xml"), QStringList{"LM;"});
    // The two forms part ways when the missing name lies one level down: the text drops the whole
    // of Inner, while the list keeps LI from it.
    EXPECT_EQ(store.readRefActionCmds("Outer", "e.xml", repeat), "LO;");
    EXPECT_EQ(store.collectAllActionCommands("Outer", "e.xml"), (QStringList{"LO;", "LI;"}));

    // A repeat of 0 is reported as it stands by the text form, yet the list still gives the
    // commands once.
    EXPECT_EQ(store.readRefActionCmds("Zero", "e.xml", repeat), "LZ;");
    EXPECT_EQ(repeat, 0);
    EXPECT_EQ(store.collectAllActionCommands("Zero", "e.xml"), QStringList{"LZ;"});

    // The text form gives nothing for mml elements. The list form turns the first one into a line
    // and drops the second, which has no pos, and the third, whose obj would close its quote.
    EXPECT_EQ(store.readRefActionCmds("Mml", "e.xml", repeat), "");
    EXPECT_EQ(store.collectAllActionCommands("Mml", "e.xml"),
              QStringList{"SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=30, Speed=0;"})
        << "incomplete and syntax-carrying mml elements give nothing";
    // An empty refAction falls back to actionName, here B, whose repeat of 2 gives two entries.
    EXPECT_EQ(store.collectAllActionCommands("Ref", "e.xml"), (QStringList{"LB;", "LB;"}));

    // Cycles end; the repeated reference counts as missing.
    EXPECT_EQ(store.readRefActionCmds("Self", "e.xml", repeat), "LS;");
    EXPECT_EQ(store.collectAllActionCommands("Self", "e.xml"), (QStringList{"LS;", "LL;"}));

    // 2 x 100000 x 100000 entries would exhaust memory: the expansion fails instead.
    repeat = 5;
    // A failed expansion returns empty text and leaves the count at 5, which tells it apart from
    // an action that merely has no commands and would set the count.
    EXPECT_EQ(store.readRefActionCmds("Huge", "e.xml", repeat), "");
    EXPECT_EQ(repeat, 5);
    EXPECT_TRUE(store.collectAllActionCommands("Huge", "e.xml").isEmpty());
    // 200,000 entries are within the store's bounds, not within smaller ones given to a reader.
    QDomDocument doc;
    ASSERT_TRUE(XmlHelper::parse(contents("e.xml"), "e.xml", doc));
    // Big holds two commands repeated 100,000 times, so 200,000 entries; the next call sets the
    // limit one lower and gets nothing.
    EXPECT_EQ(XmlHelper::allActionCommandsIn(doc, "Big").size(), 200000);
    EXPECT_TRUE(XmlHelper::allActionCommandsIn(doc, "Big", {199999, 10}).isEmpty());
    // Mid's text is a single pass, so its own repeat of 100,000 is not multiplied in. The 200,000
    // lines from Big are joined by line breaks, which are one fewer than the lines.
    EXPECT_EQ(XmlHelper::refActionCmdsIn(doc, "Mid", repeat).count('\n'), 200000 - 1);
    EXPECT_EQ(XmlHelper::refActionCmdsIn(doc, "Mid", repeat, {199999, 10}), "");
    // A limit of one entry is enough for B, because its own repeat of 2 is returned as the count
    // and not written out.
    EXPECT_EQ(XmlHelper::refActionCmdsIn(doc, "B", repeat, {1, 10}), "LB;");
    EXPECT_TRUE(XmlHelper::allActionCommandsIn(doc, "Outer", {10, 0}).isEmpty()) << "no reference may be followed";

    repeat = 4;
    EXPECT_EQ(store.readRefActionCmds("A", "missing.xml", repeat), "");
    EXPECT_EQ(repeat, 4);
}

// Forty actions, each referring to the next one three times, the last one empty: followed
// naively that is 3^40 expansions of nothing. The expansion gives up instead, and quickly; a
// shallow lattice of the same shape still expands in full.
TEST_F(XmlHelperTest, ALatticeOfReferencesFailsInsteadOfHanging)
{
    // Every level refers to the next one twice through command elements and once through a
    // reference element. The leaf decides what the bottom action contains.
    auto lattice = [](int levels, const QByteArray &leaf) {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
        for (int i = 0; i < levels; ++i) {
            const QByteArray next = "L" + QByteArray::number(i + 1);
            xml += "<action name=\"L" + QByteArray::number(i) + "\"><command refAction=\"" + next
                   + "\"/><command refAction=\"" + next + "\"/><reference refAction=\"" + next + "\"/></action>\n";
        }
        return xml + "<action name=\"L" + QByteArray::number(levels) + "\">" + leaf + "</action>\n</root>\n";
    };
    // The leaf has a repeat but no command, so the number of entries never grows. Only the bound
    // on followed references can stop this expansion.
    writeFile("deep.xml", lattice(40, "<repeat>1</repeat>"));
    QElapsedTimer clock;
    clock.start();
    int repeat = 7;
    EXPECT_EQ(store.readRefActionCmds("L0", "deep.xml", repeat), "");
    EXPECT_EQ(repeat, 7) << "a failed expansion leaves the count alone";
    EXPECT_TRUE(store.collectAllActionCommands("L0", "deep.xml").isEmpty());
    EXPECT_LT(clock.elapsed(), 10000);

    writeFile("shallow.xml", lattice(3, "<command>LEAF;</command>"));
    // Three levels give 2^3 = 8 lines, since the text form follows the two command references of
    // each level. The list form below also follows the reference element and reaches 3^3 = 27.
    EXPECT_EQ(store.readRefActionCmds("L0", "shallow.xml", repeat), QStringList(8, "LEAF;").join('\n'))
        << "two command references per level";
    EXPECT_EQ(repeat, 1);
    EXPECT_EQ(store.collectAllActionCommands("L0", "shallow.xml"), QStringList(27, "LEAF;"));
}

// The same lattice over a file of 2,000 actions, through both kinds of reference: each followed
// reference finds its action at once, so the bound on references ends it in well under a second
// instead of a walk over the file per reference (20 s).
TEST_F(XmlHelperTest, ALatticeInAFileOfThousandsOfActionsFailsAtOnce)
{
    QByteArray xml = "<root>\n";
    // The chain is as long as the file, so finding the next action by scanning would cost up to
    // 2,000 steps for each followed reference.
    const int count = 2000;
    for (int i = 0; i < count; ++i) {
        const QByteArray next = "L" + QByteArray::number(i + 1);
        xml += "<action name=\"L" + QByteArray::number(i) + "\"><command refAction=\"" + next
               + "\"/><reference refAction=\"" + next + "\"/><command refAction=\"" + next + "\"/></action>\n";
    }
    xml += "<action name=\"L" + QByteArray::number(count) + "\"><command>LEAF;</command></action>\n</root>\n";
    writeFile("wide.xml", xml);
    QElapsedTimer clock;
    clock.start();
    int repeat = 7;
    EXPECT_EQ(store.readRefActionCmds("L0", "wide.xml", repeat), "");
    EXPECT_TRUE(store.collectAllActionCommands("L0", "wide.xml").isEmpty());
    EXPECT_LT(clock.elapsed(), 3000);
    // L1999 is the last action before the leaf and names it three times: two command references
    // give two lines of text, and the list below has three entries.
    EXPECT_EQ(store.readRefActionCmds("L1999", "wide.xml", repeat), "LEAF;\nLEAF;") << "a short chain still expands";
    EXPECT_EQ(store.collectAllActionCommands("L1999", "wide.xml"), QStringList(3, "LEAF;"));
}

TEST_F(XmlHelperTest, ActionListOutlivesTheCall)
{
    writeFile("e.xml", kExpansionFile);
    // The list is used after the call has returned, so it must keep the document it came from
    // alive; the reads below would otherwise find no nodes.
    const QDomNodeList list = store.getActionList("e.xml");
    ASSERT_EQ(list.count(), 14);
    EXPECT_EQ(list.item(1).toElement().attribute("name"), "B");
    EXPECT_EQ(list.item(1).firstChildElement("command").text(), "LB;");
    EXPECT_EQ(store.getActionList("missing.xml").count(), 0);
}

const QJsonObject kPose{{"J1", 12.5}, {"J2", -3}};
const QJsonObject kHandPose{{"H", "1,2,3,4,5,6"}};

// For files outside the fixture's own folder, which its contents method cannot reach by name.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Recording into a file the store wrote itself, or listed and found in its own layout, splices
// the new action in without a parse; the file must be what a whole rewrite by a store that never
// saw it gives, whatever the file held.
TEST_F(XmlHelperTest, ARecordIntoItsOwnFileGivesWhatAWholeRewriteGives)
{
    // The samples vary what stands where a new action would be inserted: text, a comment or a
    // processing instruction before the closing tag, or a comment after the root. Others vary the
    // form of the content itself, with CDATA, escaped characters, another declared encoding or a
    // nested group.
    const char *const files[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n</root>\n",
        "<root><action name=\"G\"><connections><conn fromNodeId=\"s\" toNodeId=\"w\"/></connections>"
        "<start id=\"s\" name=\"Start\" nextId=\"w\"/><condition id=\"k\"><![CDATA[a > b]]></condition>"
        "<mml tag=\"SET POS\" obj=\"J1\"><attr unit=\"deg\"/></mml></action><!-- kept --></root>",
        "<?xml version=\"1.0\" encoding=\"GBK\"?><actions note=\"&lt;&amp;\"><action name=\"A\"/></actions>",
        "<root>text at the end</root>",
        "<root><action name=\"A\"/>tail\n</root>",
        "<root><action name=\"A\"/></root><!-- after the root -->",
        "<root><group><action name=\"Inner\"/></group><?pi data?></root>",
    };
    // A second store with its own folder. It never sees the history of the first, so its result
    // stands for a full read and rewrite.
    QTemporaryDir otherDir;
    XmlHelper other(otherDir.path());
    const QString copy = other.folderPath() + "/f.xml";
    for (const char *file : files) {
        // Keeps the bytes of the first, unlisted pass, to be compared with those of the pass that
        // lists the file beforehand.
        QByteArray rewritten;
        // Listed first, as the record window lists a file before the first click: the layout
        // check decides whether that click splices.
        for (const bool listedFirst : {false, true}) {
            const std::string what = std::string(listedFirst ? "listed first: " : "") + file;
            writeFile("f.xml", file);
            XmlHelper fresh{dir.path()};
            if (listedFirst) {
                fresh.readAllActionNames("f.xml");
                // The check of the file's layout runs in the background after a listing. Waiting
                // for it here makes sure that the first recording has its result available.
                fresh.settle();
            }
            ASSERT_TRUE(fresh.writeAction("First", kPose, kHandPose, "f.xml")) << what;
            // QFile::copy does not overwrite, so the copy from the previous round has to be
            // removed first.
            QFile::remove(copy);
            ASSERT_TRUE(QFile::copy(path("f.xml"), copy));
            // Both stores start from the same bytes, the file after First. One of them wrote it
            // and can insert directly, the other meets it as a foreign file; the repeated First
            // must be refused by both.
            for (XmlHelper *s : {&fresh, &other}) {
                if (listedFirst)
                    s->readAllActionNames("f.xml");
                ASSERT_TRUE(s->writeAction("Second", kPose, {}, "f.xml")) << what;
                EXPECT_FALSE(s->writeAction("First", {}, {}, "f.xml")) << "name already used: " << what;
                ASSERT_TRUE(s->writeAction("Third", {}, kHandPose, "f.xml")) << what;
            }
            EXPECT_EQ(contents("f.xml").toStdString(), readFile(copy).toStdString()) << what;
            if (listedFirst) {
                EXPECT_EQ(contents("f.xml").toStdString(), rewritten.toStdString()) << what;
            }
            rewritten = contents("f.xml");
            const QVariantList names = fresh.readAllActionNames("f.xml");
            EXPECT_EQ(names, other.readAllActionNames("f.xml")) << what;
            // The samples hold different actions to begin with, so only the last three names are
            // compared. They also show that a new action goes behind the existing ones.
            EXPECT_EQ(names.mid(names.size() - 3), (QVariantList{"First", "Second", "Third"})) << what;
        }
    }
}

// What the store remembers of a file holds for those bytes only: a change behind its back is
// read again, even one that keeps the file's size.
TEST_F(XmlHelperTest, AFileChangedBehindTheStoreIsReadAgain)
{
    ASSERT_TRUE(store.writeAction("Wave", kPose, {}, "f.xml"));
    ASSERT_EQ(store.readAllActionNames("f.xml"), QVariantList{"Wave"});
    QByteArray edited = contents("f.xml");
    // Both names have four letters, so the size of the file stays the same and a check of the size
    // alone would miss the edit.
    edited.replace("name=\"Wave\"", "name=\"Bows\"");
    writeFile("f.xml", edited);
    EXPECT_EQ(store.readAllActionNames("f.xml"), QVariantList{"Bows"}) << "same size, other name";
    // The name check has to use the file as it is now: Wave is accepted because the edit removed
    // it, and Bows is refused although this store never recorded it.
    EXPECT_TRUE(store.writeAction("Wave", kPose, {}, "f.xml")) << "the old name is free again";
    EXPECT_FALSE(store.writeAction("Bows", kPose, {}, "f.xml"));
    EXPECT_EQ(store.readAllActionNames("f.xml"), (QVariantList{"Bows", "Wave"}));

    // Cutting three bytes leaves the closing root tag unfinished, so the text no longer parses.
    const QByteArray broken = contents("f.xml").chopped(3);
    writeFile("f.xml", broken);
    EXPECT_FALSE(store.writeAction("Nod", kPose, {}, "f.xml"));
    EXPECT_EQ(contents("f.xml"), broken) << "a broken file stays as it was";
    EXPECT_TRUE(store.readAllActionNames("f.xml").isEmpty());

    // What was remembered of the broken file must not carry over to a new file of the same name.
    ASSERT_TRUE(store.deleteFile("f.xml"));
    ASSERT_TRUE(store.writeAction("Nod", {}, {}, "f.xml"));
    EXPECT_EQ(store.readAllActionNames("f.xml"), QVariantList{"Nod"}) << "a new file of the old name";
}

// A file of `count` recorded poses of six joints, in the store's layout.
QByteArray recordedPoses(int count)
{
    // Built by hand in the layout the store writes, so the layout check can accept it without the
    // store having produced it.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
    for (int i = 0; i < count; ++i) {
        xml += "    <action name=\"Pose" + QByteArray::number(i) + "\">\n        <command>";
        for (int j = 1; j <= 6; ++j)
            xml += "SET MOTIONPARA: OBJECT=\"J" + QByteArray::number(j) + "\", PARATYPE=\"ANGLE\", Angle=1.5;\n";
        xml += "</command>\n    </action>\n";
    }
    return xml + "</root>\n";
}

// One click of "录制" at 2,000 actions, the recording and the list refresh after it, costs less
// processor time than one parse of the file (measured beside it): it does not read the file as
// a document again. Processor time, so a busy disk or machine does not decide.
TEST_F(XmlHelperTest, ARecordAndItsRefreshCostLessThanOneParseOfTheFile)
{
    const QByteArray big = recordedPoses(2000);
    writeFile("big.xml", big);
    ASSERT_TRUE(store.writeAction("First", kPose, kHandPose, "big.xml")); // the store's own file from here on
    ASSERT_EQ(store.readAllActionNames("big.xml").size(), 2001);

    // The bytes are read ahead of the timing, so the parse figure contains no file access.
    const QByteArray bytes = contents("big.xml");
    const int rounds = 5;
    // std::clock counts the processor time of the whole process, so work moved to another thread
    // in the meantime would be counted as well.
    std::clock_t start = std::clock();
    for (int i = 0; i < rounds; ++i) {
        QDomDocument doc;
        ASSERT_TRUE(XmlHelper::parse(bytes, "big.xml", doc));
    }
    const double parse = double(std::clock() - start) / rounds;
    start = std::clock();
    for (int i = 0; i < rounds; ++i) {
        ASSERT_TRUE(store.writeAction("Click" + QString::number(i), kPose, kHandPose, "big.xml"));
        // 2,001 actions are there before the loop and each round adds one, so round 0 must list
        // 2,002. The name carries the round number because a repeated name would be refused.
        ASSERT_EQ(store.readAllActionNames("big.xml").size(), 2002 + i);
    }
    const double click = double(std::clock() - start) / rounds;
    std::printf("one click %.2f ms, one parse %.2f ms of processor time at 2,000 actions\n",
                click * 1000.0 / CLOCKS_PER_SEC, parse * 1000.0 / CLOCKS_PER_SEC);
    // The limit is half a parse, stricter than needed to show that no parse takes place, and being
    // a ratio it does not depend on the speed of the machine.
    EXPECT_LT(click, parse / 2) << "click " << click << " vs parse " << parse << " clock ticks";
}

// The first click after the record window listed a file the store did not write in this run
// (after start, or an outside edit) costs the GUI thread less than half a parse of the file at
// 2,000 actions: the file's layout was checked off the GUI thread while the user named the pose.
TEST_F(XmlHelperTest, TheFirstRecordAfterTheListingDoesNotParseTheFile)
{
    const QByteArray big = recordedPoses(2000);
    writeFile("big.xml", big);

    const int rounds = 5;
    std::clock_t start = std::clock();
    for (int i = 0; i < rounds; ++i) {
        QDomDocument doc;
        ASSERT_TRUE(XmlHelper::parse(big, "big.xml", doc));
    }
    const double parse = double(std::clock() - start) / rounds;
    double click = 0;
    for (int i = 0; i < rounds; ++i) {
        // Every round restores the original bytes and uses a new store, since a store that had
        // already recorded would take the quicker path for its own files.
        writeFile("big.xml", big); // as after an outside edit
        XmlHelper fresh{dir.path()};
        ASSERT_EQ(fresh.readAllActionNames("big.xml").size(), 2000);
        // The timer starts after this wait, so the listing and the background check are left out
        // of the measured time.
        fresh.settle();
        start = std::clock();
        ASSERT_TRUE(fresh.writeAction("Click", kPose, kHandPose, "big.xml"));
        ASSERT_EQ(fresh.readAllActionNames("big.xml").size(), 2001);
        click += double(std::clock() - start);
    }
    click /= rounds;
    std::printf("first click %.2f ms, one parse %.2f ms of processor time at 2,000 actions\n",
                click * 1000.0 / CLOCKS_PER_SEC, parse * 1000.0 / CLOCKS_PER_SEC);
    EXPECT_LT(click, parse / 2) << "click " << click << " vs parse " << parse << " clock ticks";
    // Records without listing first, which gives the reference bytes for the comparison at the
    // end.
    XmlHelper other{dir.path()};
    writeFile("big.xml", big);
    ASSERT_TRUE(other.writeAction("Click", kPose, kHandPose, "big.xml"));
    const QByteArray whole = contents("big.xml");
    writeFile("big.xml", big);
    XmlHelper listed{dir.path()};
    listed.readAllActionNames("big.xml");
    // There is no wait between listing and recording here, so the background check may or may not
    // have finished. Either outcome has to produce the same file.
    ASSERT_TRUE(listed.writeAction("Click", kPose, kHandPose, "big.xml")) << "at once after the listing";
    EXPECT_EQ(contents("big.xml"), whole) << "spliced or rewritten, the same bytes";
}

} // namespace

namespace {

QString actionPage()
{
    return zem::test::docPage(QStringLiteral("action-file.md"));
}

} // namespace

TEST(ActionFileDoc, EachElementOfTheNodeTableReadsAsTheNodeTypeThePageGives)
{
    const QString page = actionPage();
    static const QRegularExpression row(QStringLiteral("^\\| `(\\w+)` \\| `(\\w+Node)` \\|$"),
                                        QRegularExpression::MultilineOption);
    int rows = 0;
    // Puts each element name from the page into a minimal action and compares the node type that
    // is read with the one in the page's second column.
    for (auto m = row.globalMatch(page); m.hasNext();) {
        const auto match = m.next();
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(QStringLiteral("<root><action name=\"A\"><%1 id=\"n\"/></action></root>")
                                       .arg(match.captured(1))));
        const QJsonArray nodes = XmlHelper::actionNodesIn(doc, QStringLiteral("A"));
        ASSERT_EQ(nodes.size(), 1);
        EXPECT_EQ(nodes.at(0).toObject().value("nodeType").toString(), match.captured(2)) << match.captured(1).toStdString();
        ++rows;
    }
    // Guards the loop above: if the page changed its table format, the pattern would match nothing
    // and the loop would pass without testing anything.
    EXPECT_EQ(rows, 8);
    // An element outside the table has no node type and keeps its name.
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<root><action name=\"A\"><other id=\"n\"/></action></root>")));
    const QJsonObject other = XmlHelper::actionNodesIn(doc, QStringLiteral("A")).at(0).toObject();
    EXPECT_EQ(other.value("nodeType").toString(), QString());
    EXPECT_EQ(other.value("xmlTag").toString(), "other");
}

TEST(ActionFileDoc, TheAttributeOrderAndBoundsAreTheWritersAndTheGoldenFileKeepsThem)
{
    const QString page = actionPage();
    const QRegularExpression orderLine(QStringLiteral("order: ((?:`\\w+`,\\s*)+)then every other attribute by name"));
    const QRegularExpressionMatch m = orderLine.match(page);
    ASSERT_TRUE(m.hasMatch());
    QStringList listed = m.captured(1).remove('`').split(',', Qt::SkipEmptyParts);
    for (QString &name : listed)
        name = name.trimmed();
    // The list on the page ends with a comma and a blank before the next word. That last piece is
    // not empty when the text is split, but becomes so once trimmed.
    listed.removeAll(QString());
    // An element with every listed attribute, given in reverse, plus two unknown ones.
    QDomDocument doc;
    // The element is only used to ask for the order and is never attached to a document.
    QDomElement e = doc.createElement(QStringLiteral("wait"));
    e.setAttribute(QStringLiteral("zeta"), 1);
    // Setting the attributes in reverse makes sure that the expected order cannot come from the
    // order of insertion. The two unknown names are likewise added as zeta, then alpha, and must
    // come out sorted at the end.
    for (auto it = listed.crbegin(); it != listed.crend(); ++it)
        e.setAttribute(*it, 1);
    e.setAttribute(QStringLiteral("alpha"), 1);
    EXPECT_EQ(actionxml::attributeOrder(e), (listed + QStringList{"alpha", "zeta"}));
    // The sentence on the page is rebuilt from the constants, so changing a bound without changing
    // the page fails here.
    EXPECT_TRUE(page.contains(QStringLiteral("deeper than %1 levels or holding more than %2")
                                  .arg(actionxml::kMaxDocumentDepth)
                                  .arg(actionxml::kMaxDocumentElements)));

    QFile golden(QStringLiteral(TEST_DATA_DIR "/graph.golden.xml"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray bytes = golden.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n    <action"));
    QDomDocument read;
    ASSERT_TRUE(XmlHelper::parse(bytes, QStringLiteral("graph.golden.xml"), read));
    EXPECT_EQ(XmlHelper::actionConnsIn(read, QStringLiteral("G")).size(), 2);
    // Parsing the golden file and writing it again must give the same text. The first line is cut
    // off on the expected side, because this writer leaves out the declaration.
    EXPECT_EQ(actionxml::toTextWithoutDeclaration(read, 4).toUtf8(), bytes.mid(bytes.indexOf('\n') + 1));
}
