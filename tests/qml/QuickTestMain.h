#pragma once

#include <QApplication>
#include <QtQuickTest>

#include "CompleterPopupCloser.h"
#include "FileDialogRetranslator.h"
#include "GlDriverLeakCheck.h"
#include "View3DTeardownGuard.h"

class QQmlEngine;

namespace zem::test {

// Qt's test runner deletes a file's items before their window stops rendering (its view deletes
// the root item first), so a View3D among them, or one whose deletion the teardown guard still
// holds, would go while the threaded render loop draws it. At the file's end (its Qt.quit()) the
// windows are hidden first, which stops their rendering. Done for every engine of a runner.
void hideWindowsWhenTheFileEnds(QQmlEngine *engine);

// The runners' application, as the program's main makes it: a QApplication (the charts need
// one, and the test main uses the one that exists), the application's View3D teardown guard, its
// completer list closer and its registered QML types.
class QuickTestApplication
{
public:
    QuickTestApplication(int &argc, char **argv);

private:
    struct KeepGlDriverMapped
    {
        KeepGlDriverMapped();
    } m_keepGlDriverMapped; // before the application opens the display
    QApplication m_app;
    View3DTeardownGuard m_view3dTeardownGuard;
    CompleterPopupCloser m_completerPopupCloser;
    FileDialogRetranslator m_fileDialogRetranslator;
};

// Runs the files with `setup` as the runner's set-up (its qmlEngineAvailable, applicationAvailable
// and cleanupTestCase slots), after the set-up every runner shares.
int runQuickTests(int argc, char **argv, const char *name, QObject *setup);

} // namespace zem::test

// A runner's main.
#define ZEM_QUICK_TEST_MAIN(name, SetupType)                                                       \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        zem::test::QuickTestApplication app(argc, argv);                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        SetupType setup;                                                                           \
        return zem::test::runQuickTests(argc, argv, name, &setup);                                 \
    }
