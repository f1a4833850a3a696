// The theme's colours on the widget windows: an open recorded-data viewer and an open file dialog
// take them on a switch, and a dialog opened later starts in them.
#include "WidgetPalette.h"

#include "DataView.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <qcustomplot.h>

namespace {

struct Theme {
    const char *name;
    QColor window, base, text;
};
// As the theme object binds them (dialog background, input fields, control text).
const Theme dark{"dark", QColor("#201f1f"), QColor("#2f2f2f"), QColor("#ffffff")};
const Theme light{"light", QColor("#ffffff"), QColor("#fafafa"), QColor("#211b1b")};

void give(WidgetPalette &palette, const Theme &t)
{
    palette.setWindow(t.window);
    palette.setBase(t.base);
    palette.setAlternateBase(t.base);
    palette.setButton(t.window);
    palette.setText(t.text);
    palette.setDisabledText(QColor("#999999"));
    palette.setHighlight(QColor("#ef3c3e"));
    palette.setHighlightedText(Qt::white);
    palette.setToolTipBase(t.window);
    palette.setMid(QColor("#808080"));
    palette.setBorder(QColor("#808080"));
    palette.setAccent(QColor("#ef3c3e"));
}

QColor pixel(QWidget *w, QPoint at)
{
    return w->grab().toImage().pixelColor(at);
}

// Puts back the palette and style of the widgets the test started with.
struct PaletteGuard {
    QPalette palette = QApplication::palette();
    ~PaletteGuard() { QApplication::setPalette(palette); }
};

} // namespace

TEST(WidgetPalette, AThemeSwitchReachesTheOpenViewerAndFileDialog)
{
    PaletteGuard guard;
    WidgetPalette palette;
    give(palette, light);
    palette.componentComplete(); // as the theme object's creation completes it

    DataView viewer;
    viewer.show();
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *nameField = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nameField, nullptr);

    for (const Theme &t : {dark, light, dark}) {
        SCOPED_TRACE(t.name);
        give(palette, t); // no call: the change is applied once the event loop runs
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.palette().color(QPalette::Window) == t.window; }, 2000));
        EXPECT_EQ(viewer.palette().color(QPalette::WindowText), t.text);
        EXPECT_EQ(nameField->palette().color(QPalette::Base), t.base);
        // As drawn: the dialog's margin, the name field's inside and the plot's background.
        EXPECT_EQ(pixel(&dialog, {2, 2}), t.window);
        EXPECT_EQ(pixel(nameField, nameField->rect().center()), t.base);
        QCustomPlot *plot = viewer.plot();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pixel(plot, {3, 3}) == t.base; }, 2000))
            << pixel(plot, {3, 3}).name().toStdString();
        EXPECT_EQ(plot->xAxis->tickLabelColor(), t.text);
        EXPECT_EQ(plot->yAxis->basePen().color(), t.text);
    }

    // A dialog made after the switch (the importer's, made anew for every choice) starts in it.
    QFileDialog later;
    later.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(later.palette().color(QPalette::Window), dark.window);
    EXPECT_EQ(later.palette().color(QPalette::Disabled, QPalette::Text), QColor("#999999"));
}
