// What the start loads. A page, dialog or tool window that is made on first use has its file, and
// the files that one uses, loaded only then: the start pays neither for its objects nor for the
// loading of its files. It is made once and kept.
#include "AppStartup.h"
#include "GlDriverLeakCheck.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>
#include <gtest/gtest.h>
#include <private/qqmlengine_p.h>
#include <private/qqmltypeloader_p.h>

namespace {

// loaded() appends a relative path to this prefix, so "contents/UserDefinedPage.qml" becomes
// "qrc:/qml/contents/UserDefinedPage.qml". The closing slash is needed, as the two strings are
// simply joined.
const QString kQml = QStringLiteral("qrc:/qml/");

// Holders that make a dialog on first use, and the file each makes.
struct Lazy
{
    // The objectName by which make() finds the holder below the root object.
    const char *holder;
    // Relative to kQml, as loaded() expects it.
    const char *file;
};
const Lazy kLazy[] = {
    {"dialog_about", "dialogs/DialogAbout.qml"},
    {"dialog_setting", "dialogs/DialogSetting.qml"},
};

// Files of pages and windows the start page does not show, with files only they use.
const char *const kNotAtStart[] = {
    "contents/MotorControlPage.qml",        "contents/HandControlPage.qml",
    "contents/ArmControlPage.qml",          "armNode/PageNode.qml",
    "dialogs/DialogAbout.qml",              "dialogs/DialogSetting.qml",
    "UserDef/Pannel/WinSetJointMotion.qml", "UserDef/Dialog/WinMulChartView.qml",
    "components/CChartView.qml",            "UserDef/Dialog/DialogFrictionTest.qml",
    "UserDef/Pannel/PannelVersionCompare.qml", "UserDef/Dialog/DialogAutoSetPara.qml",
    "UserDef/Dialog/DialogSetCommu.qml",    "UserDef/Dialog/DialogFirmwareDownload.qml",
    "UserDef/Dialog/DialogStLinkProgram.qml", "UserDef/Dialog/DialogFirmwareEncrypt.qml",
    "UserDef/Dialog/WinAutoCreate.qml",     "UserDef/Dialog/DialogActionRecord.qml",
    "UserDef/Dialog/DialogActionSequenceEditor.qml", "UserDef/Dialog/actionEditor/ActionNodeEditor.qml",
    "UserDef/Dialog/DialogActionPlay.qml",  "dialogs/wifi/DialogUdp.qml",
    "dialogs/wifi/DialogParaSet.qml",
};

// Each test gets a fixture and an engine of its own. What counts as loaded is asked of that
// engine's type loader, so a file that one test loads is not seen as loaded by the next.
class StartLoading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        zem::keepGlDriverMappedForLeakCheck(); // before the first window
        // Read before the folder is changed, so that TearDown can go back to it.
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path()); // the configuration is written where the program runs
        // The types and the context properties come before the load, because main.qml and the
        // files it uses look them up while their objects are being made.
        AppStartup::registerQmlTypes();
        m_engine = new QQmlApplicationEngine;
        AppStartup::publishContextProperties(*m_engine);
        AppStartup::loadMainWindow(*m_engine, QUrl(QStringLiteral("qrc:/qml/main.qml")));
        // A failed load leaves the list empty, and constFirst() below needs an element. A fatal
        // failure here skips the test body, but TearDown still runs.
        ASSERT_EQ(m_engine->rootObjects().size(), 1);
        m_root = m_engine->rootObjects().constFirst();
    }
    void TearDown() override
    {
        // Takes the root object with it, so m_root must not be used afterwards. The engine goes
        // while the temporary folder is still the current one.
        delete m_engine;
        QDir::setCurrent(m_previous);
    }
    bool loaded(const QString &file) const
    {
        // Looks the URL up among the types the loader already has and does not load it, so asking
        // never changes the answer.
        return QQmlEnginePrivate::get(m_engine)->typeLoader.isTypeLoaded(QUrl(kQml + file));
    }
    // Calls the holder's QML function by name, with its result in a QVariant. Returns null when
    // there is no such holder, and also when the call fails, since `made` then stays invalid and
    // converts to a null pointer.
    QObject *make(const char *holder) const
    {
        QObject *h = m_root->findChild<QObject *>(QString::fromLatin1(holder));
        if (!h)
            return nullptr;
        QVariant made;
        QMetaObject::invokeMethod(h, "make", Q_RETURN_ARG(QVariant, made));
        return made.value<QObject *>();
    }

    QTemporaryDir m_dir;
    QString m_previous;
    QQmlApplicationEngine *m_engine = nullptr;
    // Owned by m_engine.
    QObject *m_root = nullptr;
};

} // namespace

TEST_F(StartLoading, LoadsNoFileOfAPageOrWindowThatIsNotShown)
{
    // The two files expected to be loaded also prove the lookup itself. With a wrong prefix every
    // file would count as not loaded, and the loop below would pass without testing anything.
    EXPECT_TRUE(loaded(QStringLiteral("contents/UserDefinedPage.qml"))) << "the start page is loaded";
    EXPECT_TRUE(loaded(QStringLiteral("UserDef/ControlView.qml")));
    for (const char *file : kNotAtStart)
        EXPECT_FALSE(loaded(QString::fromLatin1(file))) << file << " is loaded at start";
}

TEST_F(StartLoading, ADialogsFileLoadsWhenItIsFirstMadeAndTheDialogIsKept)
{
    for (const Lazy &lazy : kLazy) {
        // Names the holder in a failure message, as the checks are the same for each entry.
        SCOPED_TRACE(lazy.holder);
        EXPECT_FALSE(loaded(QString::fromLatin1(lazy.file)));
        QObject *dialog = make(lazy.holder);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(loaded(QString::fromLatin1(lazy.file)));
        // The second call must hand back the same object, not a new one from the same file.
        EXPECT_EQ(make(lazy.holder), dialog) << "made once";
    }
}

TEST_F(StartLoading, AToolWindowAndTheFilesItUsesLoadWhenItIsFirstMade)
{
    QObject *control = m_root->findChild<QObject *>(QStringLiteral("controlView"));
    ASSERT_NE(control, nullptr);
    // The window's name travels as a QVariant, which is how a QML function with untyped parameters
    // takes its arguments. A failed call gives null.
    const auto toolWindow = [control] {
        QVariant made;
        QMetaObject::invokeMethod(control, "toolWindow", Q_RETURN_ARG(QVariant, made),
                                  Q_ARG(QVariant, QStringLiteral("dialogMulChartView")));
        return made.value<QObject *>();
    };
    // Checked before the window is made. Without this, the same file being loaded afterwards would
    // not show that the window brought it in.
    EXPECT_FALSE(loaded(QStringLiteral("components/CChartView.qml")));
    QObject *window = toolWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(loaded(QStringLiteral("UserDef/Dialog/WinMulChartView.qml")));
    EXPECT_TRUE(loaded(QStringLiteral("components/CChartView.qml"))) << "a file the window uses";
    EXPECT_EQ(window->objectName(), QStringLiteral("dialogMulChartView"));
    EXPECT_EQ(toolWindow(), window) << "made once";
}

TEST_F(StartLoading, APageFileLoadsWhenThePageIsFirstShown)
{
    QObject *pages = m_root->findChild<QObject *>(QStringLiteral("page_content"));
    ASSERT_NE(pages, nullptr);
    EXPECT_FALSE(loaded(QStringLiteral("contents/MotorControlPage.qml")));
    // The check follows with no event loop in between, so the page's file has to be loaded by the
    // time setProperty returns.
    pages->setProperty("pageIndex", 1);
    EXPECT_TRUE(loaded(QStringLiteral("contents/MotorControlPage.qml")));
    // Showing one page must not load the file of the next.
    EXPECT_FALSE(loaded(QStringLiteral("contents/HandControlPage.qml")));
    pages->setProperty("pageIndex", 2);
    EXPECT_TRUE(loaded(QStringLiteral("contents/HandControlPage.qml")));
    QObject *hand = m_root->findChild<QObject *>(QStringLiteral("handControlPage"));
    ASSERT_NE(hand, nullptr);
    // Leaves the page and comes back to it. A page that was destroyed on leaving would not be
    // found again as the same object.
    pages->setProperty("pageIndex", 0);
    pages->setProperty("pageIndex", 2);
    EXPECT_EQ(m_root->findChild<QObject *>(QStringLiteral("handControlPage")), hand) << "kept";
    pages->setProperty("pageIndex", 0);
}
