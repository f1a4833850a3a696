// Qt's file dialog after the program's switch from Chinese to English, and back: its sidebar names
// the computer in the language now shown, in a dialog kept from before the switch.
#include "FileDialogRetranslator.h"

#include "CTranslator.h"
#include "ConfigFile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList sidebarNames(QFileDialog &dialog)
{
    auto *sidebar = dialog.findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
    QStringList names;
    if (!sidebar)
        return names;
    for (int row = 0; row < sidebar->model()->rowCount(); ++row)
        names << sidebar->model()->index(row, 0).data().toString();
    return names;
}

} // namespace

TEST(FileDialogRetranslator, TheSidebarNamesTheComputerInTheLanguageShown)
{
    QTemporaryDir dir;
    ConfigFile config(dir.filePath(QStringLiteral("config.ini")));
    config.updateLanguage(0);
    QQmlEngine engine;
    CTranslator translator(&engine, &config, ZEM_LANGUAGE_DIR);
    FileDialogRetranslator retranslator;
    qApp->installEventFilter(&retranslator);

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(sidebarNames(dialog).contains(QStringLiteral("计算机"))) << sidebarNames(dialog).join(", ").toStdString();

    // Both while it is shown and while it waits hidden for its next opening.
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        dialog.setVisible(shown);
        translator.updateLanguage(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return sidebarNames(dialog).contains(QStringLiteral("Computer")); }, 2000))
            << sidebarNames(dialog).join(", ").toStdString();
        EXPECT_FALSE(sidebarNames(dialog).contains(QStringLiteral("计算机")));
        translator.updateLanguage(0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return sidebarNames(dialog).contains(QStringLiteral("计算机")); }, 2000));
    }
    qApp->removeEventFilter(&retranslator);
}
