/*
 * Runs ConfigFile against a real config.ini in a working folder of its own for each test.
 * ConfigFile is given no path and uses the current folder, so ScopedWorkingDir has to be
 * constructed before it. Many tests keep the ConfigFile in an inner block and look at the disk
 * once it is destroyed, with a separate QSettings, the raw bytes or stat. The cases cover a new
 * file, a partial one, broken, oversized and unreadable ones that must stay untouched, the way of
 * saving, and the values and slot names that QML relies on.
 */
#include "AppTestSupport.h"
#include "ConfigFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QMetaMethod>
#include <QSettings>
#include <QTranslator>
#include <gtest/gtest.h>
#include <sys/stat.h>

using zem::test::ScopedWorkingDir;
using zem::test::WarningCollector;

namespace {

// The keys and defaults as they must appear in a freshly written file.
const QList<QPair<QString, QString>> expectedDefaults = {
    {"Config/Language", "0"},
    {"Config/Filter", "1"},
    {"Config/Wizard", "1"},
    {"Config/Theme", "0"},
    {"ImageQualitySetting/AntiQuality", "0"},
    {"ImageQualitySetting/AntiMode", "0"},
    {"ImageQualitySetting/GridVisible", "1"},
    {"Mode/CanCurrent", "0"},
    {"Mode/CanSpeed", "0"},
    {"Mode/CanPosition", "0"},
    {"Mode/CanPositionOut", "0"},
    {"Mode/CanPositionSpeed", "1000"},
    {"Mode/CanTorque", "0"},
    {"Mode/CanopenCurrent", "0"},
    {"Mode/CanopenSpeed", "0"},
    {"Mode/CanopenPosition", "0"},
    {"Mode/CanopenPositionSpeed", "2000"},
    {"Config/Freq", "3000"},
    {"PDO/Number", "3"},
    {"PDO/Configs", "4,0x1800;1,0x0;2,0x01;1,0x0;2,0x0;1,0x01"},
    {"PDO/Parameters", "4,0x60400010;4,0x60600008;4,0x607a0020"},
    {"PDO/Data", "1f 00 08 00 0f 00 00"},
    {"SWING/StartPosition", "0"},
    {"SWING/EndPosition", "3309568"},
    {"Config/Restting", "15"},
    {"Config/ErrorRange", "50"},
    {"Setting/SearchIDRange", "32"},
    {"Setting/DisplayName", "true"},
    {"Setting/DisplaySubtype", "false"},
    {"Setting/DisplayCommu", "false"},
    {"Setting/DisplayAngle", "true"},
    {"Setting/DisplayAngleLimit", "false"},
    {"Setting/DisplaySpeedLimit", "false"},
    {"Setting/DisplayReduceRatio", "false"},
    {"Setting/DisplayTemperature", "false"},
    {"Setting/DisplayPosition", "false"},
    {"Setting/DisplayRotation", "false"},
    {"Setting/AngelUnit", "0"},
    {"Setting/SpeedUnit", "0"},
    {"Camera/OrbitCamera", "false"},
};

// A failed ASSERT leaves this helper but not the calling test, which goes on although it is marked
// as failed. The bytes are on disk once f is closed at the end of the function.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives empty bytes, so comparing with non-empty expected content
// also fails when the file has gone.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Checks a new file twice: through the readers, and key by key under the raw names, since a
// renamed key would lose the setting stored in users' existing files.
TEST(ConfigFile, FirstStartWritesEveryKeyWithItsDefault)
{
    ScopedWorkingDir dir;
    {
        ConfigFile config;
        EXPECT_EQ(config.filePath(), dir.filePath("config.ini"));
        // Written at construction, before any event loop runs.
        ASSERT_TRUE(QFile::exists(dir.filePath("config.ini")));
        EXPECT_EQ(config.readLanguage(), 0);
        EXPECT_EQ(config.readSearchIDRange(), 32);
        EXPECT_EQ(config.readCollectionFreq(), 3000);
        EXPECT_TRUE(config.readSettingDisplayName());
        EXPECT_FALSE(config.readCameraOrbitCamera());
    }
    // toString also checks the quoting: QSettings reads an unquoted value with commas as a list,
    // whose toString is empty, so the PDO entries must have been written as quoted strings.
    QSettings file(dir.filePath("config.ini"), QSettings::IniFormat);
    QStringList expectedKeys;
    for (const auto &[key, value] : expectedDefaults) {
        expectedKeys << key;
        EXPECT_EQ(file.value(key).toString(), value) << key.toStdString();
    }
    // allKeys does not follow the order of the table, hence the sorting. Comparing the whole lists
    // finds extra keys as well as missing ones.
    QStringList keys = file.allKeys();
    keys.sort();
    expectedKeys.sort();
    EXPECT_EQ(keys, expectedKeys);
    // A key added to ConfigFile needs a row in expectedDefaults and a new count here and in the
    // next test.
    EXPECT_EQ(keys.size(), 40);
}

// The file starts with three keys, and the other 37 are added without changing those three.
TEST(ConfigFile, ExistingValuesAreKeptAndMissingKeysAdded)
{
    ScopedWorkingDir dir;
    writeFile(dir.filePath("config.ini"), "[Config]\nLanguage=1\nTheme=7\n\n[Setting]\nAngelUnit=2\n");
    {
        ConfigFile config;
        EXPECT_EQ(config.readLanguage(), 1);
        EXPECT_EQ(config.readTheme(), 7); // out of range, but not corrected
        EXPECT_EQ(config.readSettingAngelUnit(), 2);
        // Filter is not in the file, so this is its default.
        EXPECT_EQ(config.readFilter(), 1);
    }
    QSettings file(dir.filePath("config.ini"), QSettings::IniFormat);
    EXPECT_EQ(file.allKeys().size(), 40);
    EXPECT_EQ(file.value("Config/Language").toInt(), 1);
    EXPECT_EQ(file.value("Config/Theme").toInt(), 7);
}

// The lower-case key is not taken for Config/Language, which therefore reads as its default 0
// instead of 1.
TEST(ConfigFile, KeyNamesAreCaseSensitive)
{
    ScopedWorkingDir dir;
    writeFile(dir.filePath("config.ini"), "[Config]\nlanguage=1\n");
    ConfigFile config;
    EXPECT_EQ(config.readLanguage(), 0);
}

// Two kinds of broken file: a group header without its closing bracket, and random bytes. For
// both, ConfigFile has to work from memory with the defaults and write nothing.
TEST(ConfigFile, UnparsableFileGivesDefaultsAndIsLeftAsItIs)
{
    // 8 KB of noise is only found broken once it is read, not when the settings are opened.
    QByteArray noise(8192, Qt::Uninitialized);
    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    QRandomGenerator rng(25);
    for (char &c : noise)
        c = char(rng.bounded(256));
    const QByteArray cases[] = {"[Config\nLanguage=1\nTheme=1\n", noise};
    for (const QByteArray &broken : cases) {
        ScopedWorkingDir dir;
        const QString path = dir.filePath("config.ini");
        writeFile(path, broken);
        // Comparing the bytes would miss a file replaced by an identical copy, so the inode is
        // kept too. The folder's time changes when an entry is created, renamed or removed in it.
        // Both are taken after writeFile, which changes them itself.
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
        struct stat folderBefore {};
        ASSERT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &folderBefore), 0);
        // Has to exist before the ConfigFile, whose constructor gives the warning.
        WarningCollector warnings;
        {
            ConfigFile config;
            // An empty path says that no file is in use. Updates can still be read back in this
            // run, but sync reports false because nothing was saved.
            EXPECT_TRUE(config.filePath().isEmpty());
            EXPECT_EQ(config.readSearchIDRange(), 32);
            config.updateTheme(1);
            EXPECT_EQ(config.readTheme(), 1);
            EXPECT_FALSE(config.sync());
            QCoreApplication::processEvents(); // the settings' deferred save, had it one
        }
        // Read after config is destroyed, so a save made by its destructor would show as well.
        EXPECT_EQ(readFile(path), broken) << broken.size();
        struct stat folderAfter {};
        ASSERT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &folderAfter), 0);
        EXPECT_TRUE(folderBefore.st_mtim.tv_sec == folderAfter.st_mtim.tv_sec
                    && folderBefore.st_mtim.tv_nsec == folderAfter.st_mtim.tv_nsec)
            << "nothing is saved in the working folder either (a lock file, a temporary file)";
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
        EXPECT_EQ(before.st_ino, after.st_ino) << "replaced";
        // Exactly one warning for the whole life of the object: the update, the sync and the
        // destruction do not repeat it.
        EXPECT_EQ(warnings.warnings().filter("ConfigFile").size(), 1) << warnings.warnings().join('\n').toStdString();
        EXPECT_TRUE(warnings.contains("cannot parse"));
    }
    // The user is told too, not the log only.
    ScopedWorkingDir dir;
    // The noise is used here because it is found broken at a later stage than the bad header. The
    // notice must name the full path of the file.
    writeFile(dir.filePath("config.ini"), noise);
    const ConfigFile config;
    EXPECT_TRUE(config.loadProblem().startsWith("配置文件 " + dir.filePath("config.ini") + " 格式有误"))
        << config.loadProblem().toStdString();
}

// The language is chosen from the file after it was read: the notice is worded in the language
// installed when the main window asks for it, not in the one of the moment of reading.
TEST(ConfigFile, LoadProblemIsWordedInTheLanguageShown)
{
    ScopedWorkingDir dir;
    // The unclosed [Mode header is what makes the file unparsable and so gives a notice to
    // translate.
    writeFile(dir.filePath("config.ini"), "[Setting]\nLanguage=1\n[Mode\n");
    const ConfigFile config;
    // Without a translator the Chinese source text is shown. The same config object is asked again
    // below, so a text stored while reading would fail the test.
    ASSERT_TRUE(config.loadProblem().contains(QStringLiteral("格式有误")));
    QTranslator english;
    ASSERT_TRUE(english.load(ZEM_LANGUAGE_DIR "/english.qm"));
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    const QString shown = config.loadProblem();
    // The text is fetched while the translator is installed, and the translator is taken out
    // before the checks so that later tests see the source texts again.
    QCoreApplication::removeTranslator(&english);
    EXPECT_TRUE(shown.contains(dir.filePath("config.ini"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("格式有误"))) << shown.toStdString();
}

// A read-only file can still be saved, because renaming a new file into place needs write access
// to the folder and not to the old file. The new file must then take over the old one's
// permissions, or each save would reset them.
TEST(ConfigFile, ReplacingTheFileKeepsItsMode)
{
    ScopedWorkingDir dir;
    const QString path = dir.filePath("config.ini");
    writeFile(path, "[Config]\nLanguage=1\n");
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, readOnly));
    // The owner, group and other bits; the "User" flags describe the test's own access.
    const auto mode = [&] {
        return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    {
        // This first save already replaces the file, so the mode is checked once here and again
        // after the update's save.
        ConfigFile config; // adds the missing keys at once
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Setting/SearchIDRange").toInt(), 32);
        EXPECT_EQ(mode(), readOnly);
        config.updateTheme(1);
        QCoreApplication::processEvents(); // the deferred save
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Config/Theme").toInt(), 1);
    }
    // Checked once more with config gone, in case its destruction writes the file again. Language
    // shows that the user's value came through the replacements.
    EXPECT_EQ(mode(), readOnly);
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Config/Language").toInt(), 1);
}

// A file of megabytes (here 4 MB of groups, which the settings' reader and writer took seconds
// over) is not read: start-up goes on at once with the defaults and the file stays as it was.
// One at the bound is read as any other.
TEST(ConfigFile, AFileFarLargerThanAnyConfigurationIsNotRead)
{
    ScopedWorkingDir dir;
    const QString path = dir.filePath("config.ini");
    QByteArray groups = "[Config]\nLanguage=1\n";
    // Each round appends a group with a name of its own, such as "[G0]" with "k=v", until the text
    // has reached 4194304 bytes.
    for (int i = 0; groups.size() < 4 * 1024 * 1024; ++i)
        groups += "[G" + QByteArray::number(i) + "]\nk=v\n";
    writeFile(path, groups);
    WarningCollector warnings;
    // Times the constructor, the update and the destructor together; all of them must fit within
    // one second.
    QElapsedTimer clock;
    clock.start();
    {
        ConfigFile config;
        EXPECT_TRUE(warnings.contains("not reading")) << warnings.warnings().join('\n').toStdString();
        EXPECT_TRUE(config.loadProblem().contains("过大")) << config.loadProblem().toStdString();
        EXPECT_TRUE(config.filePath().isEmpty());
        EXPECT_EQ(config.readLanguage(), 0) << "the defaults, not the file's value";
        config.updateLanguage(1);
        EXPECT_EQ(config.readLanguage(), 1);
    }
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(readFile(path), groups);

    QByteArray atBound = "[Config]\nLanguage=1\n[Pad]\np=";
    // The start of the text is 28 bytes long, so kMaxFileBytes - 29 letters and the final newline
    // give exactly kMaxFileBytes. The limit is inclusive: a file of that size is still read.
    atBound += QByteArray(ConfigFile::kMaxFileBytes - atBound.size() - 1, 'x') + "\n";
    ASSERT_EQ(atBound.size(), ConfigFile::kMaxFileBytes);
    // Opening for writing truncates, so nothing of the large file is left.
    writeFile(path, atBound);
    ConfigFile config;
    EXPECT_EQ(config.filePath(), path);
    EXPECT_EQ(config.readLanguage(), 1);
    EXPECT_EQ(config.loadProblem(), QString()) << "a file that is read says nothing";
}

// An unreadable file is handled like a broken one: defaults, updates held in memory, and a notice
// for the user.
TEST(ConfigFile, UnreadableFileGivesDefaultsWithoutTouchingIt)
{
    ScopedWorkingDir dir;
    // A folder in place of the file cannot be read by anyone, root included.
    ASSERT_TRUE(QDir(dir.path()).mkdir("config.ini"));
    WarningCollector warnings;
    {
        ConfigFile config;
        EXPECT_TRUE(warnings.contains("cannot read"));
        EXPECT_EQ(config.loadProblem(),
                  QStringLiteral("无法读取配置文件 %1：本次运行使用默认设置，设置的更改不会保存。").arg(dir.filePath("config.ini")));
        EXPECT_EQ(config.readLanguage(), 0);
        // Index 9 is the last of the ten mode values, the 2000 of Mode/CanopenPositionSpeed.
        EXPECT_EQ(config.readModeParam().value(9).toInt(), 2000);
        config.updateLanguage(1);
        EXPECT_EQ(config.readLanguage(), 1);
    }
    // Saving by rename must not have put a file in place of the folder.
    EXPECT_TRUE(QFileInfo(dir.filePath("config.ini")).isDir());
}

TEST(ConfigFile, SavesByReplacingTheFileNotRewritingIt)
{
    ScopedWorkingDir dir;
    ConfigFile config;
    // Taken after the constructor has written the new file, so a changed inode can only come from
    // the save of the update below.
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("config.ini")).constData(), &before), 0);
    config.updateTheme(1);
    // sync saves at once, without the event loop, and returns true when the file was written.
    ASSERT_TRUE(config.sync());
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("config.ini")).constData(), &after), 0);
    // A new inode means the complete file was written aside and renamed into place.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(QSettings(dir.filePath("config.ini"), QSettings::IniFormat).value("Config/Theme").toInt(), 1);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) == QStringList{"config.ini"});
}

// Neither sync nor an event loop runs between the two ConfigFile objects, so the updates must be
// saved by the time the first one is destroyed.
TEST(ConfigFile, UpdatesAreReadBackAndSurviveARestart)
{
    ScopedWorkingDir dir;
    {
        ConfigFile config;
        // Takes no value: it turns the default 1 into 0.
        config.updateWizard();
        EXPECT_EQ(config.readWizard(), 0);
        // Stored as given; the update does not check the range.
        config.updateLanguage(-1);
        config.updateAntiQuality(2);
        config.updateAntiMode(1);
        config.updateGridVisible(0);
        config.updateSwingParameters(-5, 77);
        config.updatePdoParameters(3, "1,0x1;2,0x2", "4,0x60400010", "aa bb");
        // The values 1 to 10 all differ, so two modes stored under each other's key would show in
        // the loop below.
        config.updateModeParam({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        config.updateSettingDisplayRotation(true);
        config.updateSettingDisplayName(false);
        config.updateSettingSpeedUnit(3);
        config.updateCameraOrbitCamera(true);
    }
    ConfigFile config;
    EXPECT_EQ(config.readWizard(), 0);
    EXPECT_EQ(config.readLanguage(), -1);
    EXPECT_EQ(config.readAntiQuality(), 2);
    EXPECT_EQ(config.readAntiMode(), 1);
    EXPECT_EQ(config.readGridVisible(), 0);
    EXPECT_EQ(config.readSwingParameters(), (QVariantList{-5, 77}));
    EXPECT_EQ(config.readPdoParameterNumber(), 3);
    // Entries are separated by semicolons and counted from 0, so index 1 of "1,0x1;2,0x2" is
    // "2,0x2", split at the comma.
    EXPECT_EQ(config.readPdoConfigsParameters(1), (QStringList{"2", "0x2"}));
    EXPECT_EQ(config.readPdoDataParameter(), "aa bb");
    QVariantList mode = config.readModeParam();
    ASSERT_EQ(mode.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(mode.at(i).toInt(), i + 1);
    EXPECT_TRUE(config.readSettingDisplayRotation());
    EXPECT_FALSE(config.readSettingDisplayName());
    EXPECT_EQ(config.readSettingSpeedUnit(), 3);
    EXPECT_TRUE(config.readCameraOrbitCamera());
}

// A list with fewer than ten values is refused as a whole, with a warning. Index 0 would read 9 if
// the first three had been stored; it still has its default 0, and index 4 its 1000.
TEST(ConfigFile, ShortModeListStoresNothing)
{
    ScopedWorkingDir dir;
    ConfigFile config;
    WarningCollector warnings;
    config.updateModeParam({9, 9, 9});
    EXPECT_TRUE(warnings.contains("updateModeParam"));
    const QVariantList mode = config.readModeParam();
    EXPECT_EQ(mode.at(0).toInt(), 0);
    EXPECT_EQ(mode.at(4).toInt(), 1000);
}

TEST(ConfigFile, PdoEntries)
{
    ScopedWorkingDir dir;
    ConfigFile config;
    EXPECT_EQ(config.readPdoConfigsParameters(0), (QStringList{"4", "0x1800"}));
    // The default text has six entries, so 5 is the last valid index.
    EXPECT_EQ(config.readPdoConfigsParameters(5), (QStringList{"1", "0x01"}));
    EXPECT_EQ(config.readPdoChannelParameters(2), (QStringList{"4", "0x607a0020"}));
    EXPECT_EQ(config.readPdoParameterNumber(), 3);

    // Created after the valid reads, so the count below covers the four bad reads alone.
    WarningCollector warnings;
    EXPECT_TRUE(config.readPdoChannelParameters(3).isEmpty());
    EXPECT_TRUE(config.readPdoChannelParameters(-1).isEmpty());
    config.updatePdoParameters(1, "4", "", "");
    EXPECT_TRUE(config.readPdoConfigsParameters(0).isEmpty()); // entry without ","
    EXPECT_TRUE(config.readPdoChannelParameters(0).isEmpty());
    // One warning for each failed read: index 3 of three entries, index -1, the entry "4" without
    // a comma, and the empty text. The update itself gives none.
    EXPECT_EQ(warnings.warnings().size(), 4);
}

TEST(ConfigFile, VersionText)
{
    ScopedWorkingDir dir;
    ConfigFile config;
    // The text is cut at the dots. Three parts or more are kept, up to the fourth; fewer give the
    // fallback "2.1.8". The parts themselves are not checked, so ".." counts as three empty ones
    // and comes back unchanged.
    const QPair<QString, QString> cases[] = {
        {"1.2.3.4.5", "1.2.3.4"}, {"3.0.1.7", "3.0.1.7"}, {"2.1.9", "2.1.9"},
        {"1.2", "2.1.8"},         {"7", "2.1.8"},         {"", "2.1.8"},
        {"..", ".."},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(config.getVersion(in), out) << in.toStdString();
}

// QML calls these by name; the order is that of the meta-object's slots.
TEST(ConfigFile, SlotsQmlCallsByName)
{
    // The meta-object lists slots in the order of declaration, so moving one in the class means
    // moving it here too.
    const QStringList expected = {
        "readLanguage", "readFilter", "readWizard", "readTheme", "readAntiQuality",
        "readAntiMode", "readGridVisible", "readModeParam", "readCollectionFreq",
        "readPdoParameterNumber", "readPdoChannelParameters", "readPdoDataParameter",
        "readPdoConfigsParameters", "readSwingParameters", "readRestting",
        "readCalibrateErrorRange", "readSearchIDRange", "readSettingDisplayName",
        "readSettingDisplaySubtype", "readSettingDisplayCommu", "readSettingDisplayAngle",
        "readSettingDisplayAngleLimit", "readSettingDisplaySpeedLimit",
        "readSettingDisplayReduceRatio", "readSettingDisplayTemperature",
        "readSettingDisplayPosition", "readSettingDisplayRotation", "readSettingAngelUnit",
        "readSettingSpeedUnit", "readCameraOrbitCamera", "readAgentAllowedClients", "updateWizard", "updateLanguage",
        "updateTheme", "updateAntiQuality", "updateAntiMode", "updateGridVisible",
        "updateModeParam", "updatePdoParameters", "updateSwingParameters",
        "updateSettingDisplayName", "updateSettingDisplaySubtype", "updateSettingDisplayCommu",
        "updateSettingDisplayAngle", "updateSettingDisplayAngleLimit",
        "updateSettingDisplaySpeedLimit", "updateSettingDisplayReduceRatio",
        "updateSettingDisplayTemperature", "updateSettingDisplayPosition",
        "updateSettingDisplayRotation", "updateSettingAngelUnit", "updateSettingSpeedUnit",
        "updateCameraOrbitCamera", "updateAgentAllowedClients", "getVersion",
    };
    const QMetaObject &meta = ConfigFile::staticMetaObject;
    QStringList names;
    // Starting at methodOffset leaves out the slots inherited from QObject, and the type test
    // leaves out signals and Q_INVOKABLE methods. A slot with a default argument would be listed
    // twice, as moc adds a second entry for the shorter call.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Slot)
            names << QString::fromLatin1(meta.method(i).name());
    EXPECT_EQ(names, expected);
}
