/*
 * Runs the translator against the compiled language files and compares three results: whether a
 * file was loaded, which language number the configuration holds, and what text an already open
 * QML object shows. Numbers 0 and 1 name Chinese and English; the other numbers tried here follow
 * the default locale. Tests that need a missing file copy just one compiled file into a temporary
 * directory. The configuration and the engine are created before the translator, which takes
 * pointers to both.
 */
#include "AppTestSupport.h"
#include "CTranslator.h"
#include "ConfigFile.h"

#include <QFile>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

using zem::test::ScopedWorkingDir;

namespace {

// This is both the source text in the QML and the Chinese wording, so it also shows when no
// translation is found. Seeing it does not prove that a file was loaded, which is why isLoaded()
// is checked as well.
const QString title = QStringLiteral("泽蒙上位机枢工台");
const QString englishTitle = QStringLiteral("ZemHub Console");

// A QML object whose text is translated in the "main" context, as the main window's title is.
std::unique_ptr<QObject> makeTranslatedObject(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    // The source comes from these bytes, so the URL need not name a real file. Its base name,
    // main, becomes the context qsTr() looks in.
    component.setData("import QtQml\nQtObject { property string text: qsTr(\"泽蒙上位机枢工台\") }",
                      QUrl(QStringLiteral("file:///translator-test/main.qml")));
    std::unique_ptr<QObject> object(component.create());
    // An ASSERT needs a void function, so a failure is only recorded here and callers must check
    // the pointer before using it.
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
}

class LocaleGuard
{
public:
    explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_previous); }

private:
    // Initialised before the constructor body runs, so it captures the old default locale before
    // setDefault() replaces it.
    QLocale m_previous;
};

} // namespace

TEST(CTranslator, GeneratedFilesExistForBothLanguages)
{
    EXPECT_TRUE(QFile::exists(ZEM_LANGUAGE_DIR "/chinese.qm"));
    EXPECT_TRUE(QFile::exists(ZEM_LANGUAGE_DIR "/english.qm"));
}

TEST(CTranslator, LoadsTheStoredLanguageAndSwitchesOpenTexts)
{
    ScopedWorkingDir dir;
    ConfigFile config;
    // Stored before the translator exists, so the constructor has to read it.
    config.updateLanguage(1);
    QQmlEngine engine;
    CTranslator translator(&engine, &config, ZEM_LANGUAGE_DIR);
    EXPECT_TRUE(translator.isLoaded());

    // The same object is read after each switch, so a changed text shows that its binding was
    // evaluated again.
    auto object = makeTranslatedObject(engine);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->property("text").toString(), englishTitle);

    // Qt's own dialogs (the file dialogs) speak the chosen language too.
    const auto qtText = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    // This is Qt's own source text and would show without any Qt translation; the Chinese wording
    // below is what proves one is installed.
    EXPECT_EQ(qtText(), QStringLiteral("Look in:"));

    translator.updateLanguage(0);
    EXPECT_TRUE(translator.isLoaded());
    EXPECT_EQ(object->property("text").toString(), title);
    EXPECT_EQ(config.readLanguage(), 0);
    EXPECT_EQ(qtText(), QStringLiteral("查找范围："));

    translator.updateLanguage(1);
    EXPECT_EQ(object->property("text").toString(), englishTitle);
    EXPECT_EQ(config.readLanguage(), 1);
    EXPECT_EQ(qtText(), QStringLiteral("Look in:"));
}

TEST(CTranslator, FirstStartLoadsChinese)
{
    ScopedWorkingDir dir;
    ConfigFile config;
    QQmlEngine engine;
    CTranslator translator(&engine, &config, ZEM_LANGUAGE_DIR);
    EXPECT_EQ(config.readLanguage(), 0);
    EXPECT_TRUE(translator.isLoaded());
    auto object = makeTranslatedObject(engine);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->property("text").toString(), title);
}

TEST(CTranslator, UndefinedLanguageFollowsTheLocaleAndIsStoredUnchanged)
{
    struct Case { QLocale locale; QString file; };
    // Taiwan shares the language with the first case yet expects english, so the language alone
    // does not decide.
    const Case cases[] = {
        {QLocale(QLocale::Chinese, QLocale::China), "chinese"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "english"},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), "english"},
    };
    for (const Case &c : cases) {
        LocaleGuard locale(c.locale);
        // Both -1 and 7 lie outside the defined numbers 0 and 1.
        EXPECT_EQ(CTranslator::languageFileName(-1), c.file);
        EXPECT_EQ(CTranslator::languageFileName(7), c.file);

        // Only the expected file exists, so a successful load proves which one was chosen.
        ScopedWorkingDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("language"));
        ASSERT_TRUE(QFile::copy(ZEM_LANGUAGE_DIR "/" + c.file + ".qm",
                                dir.filePath("language/" + c.file + ".qm")));
        ConfigFile config;
        QQmlEngine engine;
        CTranslator translator(&engine, &config, dir.filePath("language"));
        translator.updateLanguage(-1);
        EXPECT_TRUE(translator.isLoaded()) << c.file.toStdString();
        EXPECT_EQ(config.readLanguage(), -1);
    }
    EXPECT_EQ(CTranslator::languageFileName(0), "chinese");
    EXPECT_EQ(CTranslator::languageFileName(1), "english");
}

TEST(CTranslator, MissingFileStoresTheChoiceAndKeepsTheShownTexts)
{
    ScopedWorkingDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("language"));
    ASSERT_TRUE(QFile::copy(ZEM_LANGUAGE_DIR "/chinese.qm", dir.filePath("language/chinese.qm")));
    ConfigFile config;
    QQmlEngine engine;
    CTranslator translator(&engine, &config, dir.filePath("language"));
    auto object = makeTranslatedObject(engine);
    ASSERT_TRUE(object);

    translator.updateLanguage(1);
    EXPECT_FALSE(translator.isLoaded());
    // The choice is stored although loading failed, so the stored language and the shown text
    // differ from here on.
    EXPECT_EQ(config.readLanguage(), 1);
    EXPECT_EQ(object->property("text").toString(), title);

    // The next start finds the file missing as well and shows the source texts.
    CTranslator restarted(&engine, &config, dir.filePath("language"));
    EXPECT_FALSE(restarted.isLoaded());
}
