// Linked into every libFuzzer binary: the targets drive Qt objects whose timers, queued calls and
// codecs need an application object, which the replay driver's main creates for the plain build.
#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QCoreApplication app(*argc, *argv);
    return 0;
}
