#include "WorkspaceFileReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

// Workspace files from outside: files that once crashed or froze the loader are refused fast and
// with a reason, records that break a rule are refused alone, and the files the application
// writes (and the preset model) read whole.

namespace {

// Starts a new peak of resident memory (VmHWM); false where the kernel offers no reset.
bool resetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

qint64 statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray joint(const QByteArray &name, const QByteArray &extra = {})
{
    return R"({"type":"Joint","subtype":"KPL-WJ50-60","name":")" + name
           + R"(","parentName":"originnode","x":0,"y":0,"z":0,"rx":0,"ry":0,"rz":0)" + extra + "}";
}

QStringList namesOf(const WorkspaceFileReader::Result &r)
{
    QStringList names;
    for (const QVariant &record : r.records)
        names << record.toMap().value(QStringLiteral("name")).toString();
    return names;
}

} // namespace

// The files of the reports, made here: each refused whole, with its reason, in well under a
// second and without building what it describes in memory.
TEST(WorkspaceFileReader, HostileFilesAreRefusedFastWithTheirReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char *what;
        std::function<bool(const QString &)> make;
        const char *reason;
    };
    const Case cases[] = {
        {"flat array of 600,000 numbers (1.2 MB)",
         [](const QString &p) {
             QByteArray text = "[";
             text += QByteArray("0,").repeated(599999);
             return writeFile(p, text + "0]");
         },
         "记录超过 4096 条"},
        {"4,097 records",
         [](const QString &p) {
             QByteArrayList records;
             for (int i = 0; i < 4097; ++i)
                 records << R"({"type":"Camera","key":"v"})";
             return writeFile(p, "[" + records.join(",\n") + "]");
         },
         "记录超过 4096 条"},
        {"name of 10 MB",
         [](const QString &p) { return writeFile(p, "[" + joint(QByteArray(10'000'000, 'a')) + "]"); },
         "文件大小超过工作区文件上限"},
        {"name of 100 MB (sparse file)",
         [](const QString &p) {
             QFile f(p);
             return f.open(QIODevice::WriteOnly) && f.write(R"([{"type":"Joint","name":")") > 0
                    && f.resize(100'000'000);
         },
         "文件大小超过工作区文件上限"},
        {"100,000 nested arrays (0.2 MB)",
         [](const QString &p) {
             return writeFile(p, QByteArray(100'000, '[') + QByteArray(100'000, ']'));
         },
         "嵌套超过 8 层"},
        {"64 KB of random bytes",
         [](const QString &p) {
             QRandomGenerator random(65);
             QByteArray bytes(64 * 1024, '\0');
             for (char &b : bytes)
                 b = char(random.bounded(256));
             return writeFile(p, bytes);
         },
         "不是有效的 JSON 文本"},
        {"nesting inside a record",
         [](const QString &p) {
             return writeFile(p, "[" + joint("A", R"(,"x":[[[[[[[[1]]]]]]]])") + "]");
         },
         "嵌套超过 8 层"},
        {"brackets inside a text do not count",
         [](const QString &p) {
             return writeFile(p, "[" + joint("A", R"(,"group":")" + QByteArray(200, '[') + R"(\"")") + ",{");
         },
         "不是有效的 JSON 文本"},
        {"an object", [](const QString &p) { return writeFile(p, R"({"type":"Joint","name":"X"})"); },
         "文件中没有记录列表"},
        {"a number", [](const QString &p) { return writeFile(p, "42"); }, "文件中没有记录列表"},
        {"truncated", [](const QString &p) { return writeFile(p, R"([{"type":"Joint",)"); },
         "不是有效的 JSON 文本"},
        {"empty", [](const QString &p) { return writeFile(p, {}); }, "文件中没有记录列表"},
        {"missing file", [](const QString &) { return true; }, "无法打开文件"},
    };
    const bool peakResets = resetPeakMemory();
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("case%1.json").arg(n++));
        ASSERT_TRUE(c.make(path));
        resetPeakMemory();
        const qint64 before = statusKb("VmRSS:");
        QElapsedTimer clock;
        clock.start();
        const WorkspaceFileReader::Result r = WorkspaceFileReader::readFile(path);
        const qint64 ms = clock.elapsed();
        const qint64 grownKb = statusKb("VmHWM:") - before;
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.reason))) << r.error.toStdString();
        EXPECT_TRUE(r.records.isEmpty());
        EXPECT_LT(ms, 1000);
        if (peakResets) {
            EXPECT_LT(grownKb, 64 * 1024) << "peak memory while reading";
        }
        std::printf("%-44s refused in %4lld ms, peak +%6lld kB: %s\n", c.what, static_cast<long long>(ms),
                    static_cast<long long>(peakResets ? grownKb : -1), qPrintable(r.error));
        QFile::remove(path);
    }
}

// A device that never ends is read up to the bound, not until memory runs out.
TEST(WorkspaceFileReader, EndlessDeviceIsReadOnlyUpToTheBound)
{
    if (!QFile::exists(QStringLiteral("/dev/zero")))
        GTEST_SKIP() << "no /dev/zero here";
    QElapsedTimer clock;
    clock.start();
    const WorkspaceFileReader::Result r = WorkspaceFileReader::readFile(QStringLiteral("/dev/zero"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("文件大小超过工作区文件上限"))) << r.error.toStdString();
    EXPECT_LT(clock.elapsed(), 1000);
}

// One bad record costs only itself: the others are kept in file order and the reasons name it.
TEST(WorkspaceFileReader, RecordsThatBreakARuleAreRefusedAlone)
{
    struct Case {
        const char *what;
        QByteArray record;
        const char *reason; // nullptr: kept
    };
    const QByteArray longest(WorkspaceFileReader::maxTextLength, 'n');
    const Case cases[] = {
        {"name of the longest length", joint(longest), nullptr},
        {"name one longer", joint(longest + "n"), "第 2 条记录 (Joint)的字段「name」长 257 个字符，超过上限 256"},
        {"name of 3 MB", joint(QByteArray(3'000'000, 'n')), "的字段「name」长 3000000 个字符"},
        {"long group", joint("G", R"(,"group":")" + QByteArray(300, 'g') + "\""), "的字段「group」长 300 个字符"},
        {"long camera name", R"({"type":"Camera","key":")" + QByteArray(300, 'k') + "\"}", "的字段「key」长 300"},
        {"long address", R"({"type":"RemoteParams","remote_target":"pc","remote_target_ip":")" + QByteArray(300, '1')
                             + "\"}", "的字段「remote_target_ip」长 300"},
        {"long key", joint("K", ",\"" + QByteArray(300, 'k') + "\":1"), "的字段名「kkkkkkkkkkkkkkkkkkkkkkkk…」长 300"},
        {"long type", R"({"type":")" + QByteArray(300, 't') + R"(","name":"T"})", "的字段「type」长 300"},
        {"list as a value", joint("L", R"(,"x":[1,2])"), "的字段「x」不是单个值"},
        {"object as a value", joint("O", R"(,"parentName":{"a":1})"), "的字段「parentName」不是单个值"},
        {"type constructor", R"({"type":"constructor","name":"c"})", "的类型「constructor」未知"},
        {"type __proto__", R"({"type":"__proto__","name":"p"})", "的类型「__proto__」未知"},
        {"type toString", R"({"type":"toString","name":"s"})", "的类型「toString」未知"},
        {"type hasOwnProperty", R"({"type":"hasOwnProperty","name":"h"})", "的类型「hasOwnProperty」未知"},
        {"type in other case", R"({"type":"joint","name":"j"})", "的类型「joint」未知"},
        {"empty type", R"({"type":"","name":"e"})", "的类型「」未知"},
        {"no type", R"({"name":"n"})", "没有类型"},
        {"number as type", R"({"type":5,"name":"n"})", "没有类型"},
        {"a number", "7", "不是对象"},
        {"null", "null", "不是对象"},
        {"joint without name", R"({"type":"Joint","subtype":"KPL-WJ50-60"})", "(Joint)没有名称"},
        {"link with null name", R"({"type":"Link","subtype":"LinkModel","name":null})", "(Link)没有名称"},
        {"joint with a number as name", R"({"type":"Joint","name":12})", nullptr},
        {"hand", R"({"type":"Hand","subtype":"HandLeft","name":"H"})", nullptr},
        {"camera without name", R"({"type":"Camera","key":"top","x":1})", nullptr},
        {"version info", R"({"type":"VersionInfo","version":"2.1.8"})", nullptr},
        {"keys the loader ignores", joint("U", R"(,"unknownKey":true,"reduceRatio":0)"), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray text = "[" + joint("Before") + ",\n" + c.record + ",\n" + joint("After") + "]";
        QElapsedTimer clock;
        clock.start();
        const WorkspaceFileReader::Result r = WorkspaceFileReader::parse(text);
        EXPECT_LT(clock.elapsed(), 1000);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.total, 3);
        if (!c.reason) {
            EXPECT_TRUE(r.refused.isEmpty()) << r.refused.join(QLatin1Char('\n')).toStdString();
            ASSERT_EQ(r.records.size(), 3);
            EXPECT_EQ(namesOf(r).first(), QStringLiteral("Before"));
            EXPECT_EQ(namesOf(r).last(), QStringLiteral("After"));
            continue;
        }
        ASSERT_EQ(r.refused.size(), 1);
        EXPECT_TRUE(r.refused.first().startsWith(QStringLiteral("第 2 条记录"))) << r.refused.first().toStdString();
        EXPECT_TRUE(r.refused.first().contains(QString::fromUtf8(c.reason))) << r.refused.first().toStdString();
        EXPECT_LT(r.refused.first().size(), 120) << "user text is quoted short";
        EXPECT_EQ(namesOf(r), (QStringList{QStringLiteral("Before"), QStringLiteral("After")}));
    }
}

// Values reach QML as the file has them: kinds kept, nothing defaulted here (the loader does
// that, one rule in one place).
TEST(WorkspaceFileReader, RecordsKeepTheirValues)
{
    const WorkspaceFileReader::Result r = WorkspaceFileReader::parse(
        R"([{"type":"Joint","name":"手","x":0.10000000149011612,"appId":5,"isMatch":true,"reduceRatio":0,"group":""}])");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.records.size(), 1);
    const QVariantMap j = r.records.first().toMap();
    EXPECT_EQ(j.value("name").toString(), QStringLiteral("手"));
    EXPECT_EQ(j.value("x").toDouble(), 0.10000000149011612);
    EXPECT_EQ(j.value("appId").toInt(), 5);
    EXPECT_EQ(j.value("isMatch").typeId(), QMetaType::Bool);
    EXPECT_EQ(j.value("reduceRatio").toDouble(), 0.0);
    EXPECT_EQ(j.value("group").toString(), QString());
    EXPECT_FALSE(j.contains("baudRate"));

    const QVariantMap m = WorkspaceFileReader::toVariantMap(r);
    EXPECT_EQ(m.value("ok").toBool(), true);
    EXPECT_EQ(m.value("total").toInt(), 1);
    EXPECT_EQ(m.value("records").toList().size(), 1);
    EXPECT_TRUE(m.value("refused").toStringList().isEmpty());
}

// Files users have: the preset model, the saver's own form, a byte-order mark of UTF-8 or
// UTF-16, CR LF line ends, and bytes that are not UTF-8 inside a text.
TEST(WorkspaceFileReader, FilesUsersHaveStillRead)
{
    const QString presets = QStringLiteral(TEST_DATA_DIR "/../../../../defaultmodel");
    const QStringList files = QDir(presets).entryList({QStringLiteral("*.json")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << presets.toStdString();
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const WorkspaceFileReader::Result r = WorkspaceFileReader::readFile(presets + QLatin1Char('/') + name);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_TRUE(r.refused.isEmpty()) << r.refused.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(r.records.size(), r.total);
        EXPECT_GT(r.total, 0);
    }

    const QString saved = "[" + QString::fromUtf8(joint("J0")) + ",\n"
                          + R"({"type":"Camera","key":"a},{b","x":1,"y":2,"z":3,"rx":4,"ry":5,"rz":6})" + "]";
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const Case cases[] = {
        {"as saved", saved.toUtf8()},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + saved.toUtf8()},
        {"UTF-16 with its mark", utf16.encode(saved)},
        {"CR LF", saved.toUtf8().replace("\n", "\r\n")},
        {"not UTF-8 inside a name", QByteArray(saved.toUtf8()).replace("J0", "J\xB9\xD8\xBD\xDA" "0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const WorkspaceFileReader::Result r = WorkspaceFileReader::parse(c.bytes);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        ASSERT_EQ(r.records.size(), 2);
        EXPECT_TRUE(r.records.at(0).toMap().value("name").toString().startsWith(QLatin1Char('J')));
        EXPECT_EQ(r.records.at(1).toMap().value("key").toString(), QStringLiteral("a},{b"));
    }
}
