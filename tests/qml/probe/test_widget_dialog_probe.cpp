#include "WidgetDialogProbe.h"

#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QMainWindow>
#include <QToolBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A dialog of one label and one button laid out at their own sizes, shown on the screen.
struct ShownDialog
{
    QDialog dialog;
    QLabel *label = new QLabel(QStringLiteral("Save the report"), &dialog);
    QPushButton *button = new QPushButton(QStringLiteral("Cancel"), &dialog);

    ShownDialog()
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(label);
        layout->addWidget(button);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        dialog.move(screen.topLeft() + QPoint(40, 40));
    }
    void show()
    {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
};

bool anyContains(const QStringList &findings, const QString &words)
{
    for (const QString &f : findings) {
        if (f.contains(words))
            return true;
    }
    return false;
}

} // namespace

// The walk's checker finds what a user would see wrong in a widget dialog, and nothing in a
// sound one.
TEST(WidgetDialogProbe, FindsCutTextsOwnColoursAndFramesOffTheScreen)
{
    WidgetDialogProbe probe;
    QWindow main;
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(0, 0, -10, -10));

    {
        ShownDialog sound;
        sound.show();
        EXPECT_EQ(probe.findings(&sound.dialog, &main), QStringList());
    }
    {
        ShownDialog cut;
        cut.label->setFixedWidth(30);
        cut.button->setFixedWidth(20);
        cut.show();
        const QStringList findings = probe.findings(&cut.dialog, &main);
        EXPECT_TRUE(anyContains(findings, QStringLiteral("\"Save the report\" is cut"))) << findings.join("; ").toStdString();
        EXPECT_TRUE(anyContains(findings, QStringLiteral("\"Cancel\" is cut"))) << findings.join("; ").toStdString();
    }
    {
        ShownDialog unreadable;
        QPalette palette = unreadable.label->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Window));
        unreadable.label->setPalette(palette);
        unreadable.show();
        EXPECT_TRUE(anyContains(probe.findings(&unreadable.dialog, &main), QStringLiteral("in its background's colour")));
    }
    {
        ShownDialog above;
        above.show();
        above.dialog.move(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(20, -40));
        QTest::qWait(50);
        const QStringList findings = probe.findings(&above.dialog, &main);
        EXPECT_TRUE(anyContains(findings, QStringLiteral("leaves the screen"))) << findings.join("; ").toStdString();
        EXPECT_TRUE(anyContains(findings, QStringLiteral("title bar or close is off the screen")));
    }
}

// A widget window whose background stays in Qt's own light colours while the theme is dark is
// found, in either direction; one drawn in the theme's colours is not.
TEST(WidgetDialogProbe, FindsABackgroundThatDoesNotFollowTheTheme)
{
    WidgetDialogProbe probe;
    QWindow main;
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(0, 0, -10, -10));
    const QColor dark("#201f1f");
    const QColor light("#ffffff");

    ShownDialog qtOwn; // Qt's default palette: light
    qtOwn.show();
    const QStringList inDark = probe.findings(&qtOwn.dialog, &main, dark);
    EXPECT_TRUE(anyContains(inDark, QStringLiteral("does not follow the theme's #201f1f"))) << inDark.join("; ").toStdString();
    EXPECT_EQ(probe.findings(&qtOwn.dialog, &main, light), QStringList());
    EXPECT_EQ(probe.findings(&qtOwn.dialog, &main), QStringList()) << "no theme given, no look at it";

    ShownDialog themed;
    QPalette palette(QColor("#242424"), dark);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    themed.dialog.setPalette(palette);
    themed.show();
    EXPECT_EQ(probe.findings(&themed.dialog, &main, dark), QStringList());
    EXPECT_TRUE(anyContains(probe.findings(&themed.dialog, &main, light), QStringLiteral("does not follow the theme's")));
}

// Escape closes a dialog, and the probe says so only once it is gone; a main window is closed as
// its close button closes it.
TEST(WidgetDialogProbe, EscapeClosesADialog)
{
    WidgetDialogProbe probe;
    ShownDialog shown;
    shown.show();
    ASSERT_EQ(probe.shown().size(), 1);
    EXPECT_TRUE(probe.shown().first().toMap().value("dialog").toBool());
    EXPECT_TRUE(probe.closeWithEscape(&shown.dialog));
    EXPECT_FALSE(shown.dialog.isVisible());
    EXPECT_TRUE(probe.shown().isEmpty());

    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(probe.shown().first().toMap().value("dialog").toBool());
    EXPECT_TRUE(probe.closeWindow(&window));
}

// In English, a widget window that still shows Chinese in its title, a label, a button or a tool
// bar entry is found; one in English is not, and neither is a text the walk keeps on purpose.
TEST(WidgetDialogProbe, FindsChineseLeftInAWindowShownInEnglish)
{
    WidgetDialogProbe probe;
    {
        ShownDialog english;
        english.dialog.setWindowTitle(QStringLiteral("Recorded data"));
        english.show();
        EXPECT_EQ(probe.untranslated(&english.dialog), QStringList());
    }
    {
        ShownDialog chinese;
        chinese.dialog.setWindowTitle(QStringLiteral("曲线选择器"));
        chinese.label->setText(QStringLiteral("中文简体"));
        chinese.button->setText(QStringLiteral("取消（&C）"));
        chinese.show();
        const QStringList findings = probe.untranslated(&chinese.dialog, {QStringLiteral("中文简体")});
        EXPECT_TRUE(anyContains(findings, QStringLiteral("the title \"曲线选择器\" is not translated")));
        EXPECT_TRUE(anyContains(findings, QStringLiteral("\"取消（C）\" is not translated")));
        EXPECT_FALSE(anyContains(findings, QStringLiteral("中文简体"))) << findings.join("; ").toStdString();
    }
    {
        // A file dialog's places, as its sidebar lists them.
        ShownDialog places;
        auto *sidebar = new QListView(&places.dialog);
        sidebar->setObjectName(QStringLiteral("sidebar"));
        sidebar->setModel(new QStringListModel({QStringLiteral("root"), QStringLiteral("计算机")}, sidebar));
        places.dialog.layout()->addWidget(sidebar);
        places.show();
        EXPECT_TRUE(anyContains(probe.untranslated(&places.dialog), QStringLiteral("\"计算机\" is not translated")));
    }
    {
        QMainWindow viewer;
        viewer.setWindowTitle(QStringLiteral("Recorded data"));
        viewer.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("导入数据"));
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        EXPECT_TRUE(anyContains(probe.untranslated(&viewer), QStringLiteral("\"导入数据\" is not translated")));
    }
}
