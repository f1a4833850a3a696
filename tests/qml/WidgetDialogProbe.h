#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>

class QWidget;

// What the QML tests see of the widget dialogs the program opens (Qt's file dialog behind the
// platform file dialog, a message box, any other top-level widget), which Qt Quick's test
// functions cannot reach: which are shown, keys typed into them through the window system as the
// keyboard types them, and the checks the window walk holds its QML windows to. GUI thread only.
class WidgetDialogProbe : public QObject
{
    Q_OBJECT
public:
    explicit WidgetDialogProbe(QObject *parent = nullptr) : QObject(parent) {}

    // The visible top-level widgets that are not popups, each {"type", "title", "widget", "dialog"
    // (a QDialog, which Escape closes, not a main window such as the recorded-data viewer)}.
    Q_INVOKABLE QVariantList shown() const;
    // The visible popups (a completer's list, a menu), each "<class> x,y wxh".
    Q_INVOKABLE QStringList popups() const;
    // `text` typed into the dialog's focused field, key by key, then `key` (0: none) pressed.
    // False when the dialog does not take the keyboard.
    Q_INVOKABLE bool typeIn(QObject *dialog, const QString &text, int key = 0) const;
    // `key` pressed with the keyboard modifiers `modifiers` (Qt.ControlModifier ...).
    Q_INVOKABLE bool pressKey(QObject *dialog, int key, int modifiers = 0) const;
    // The text of the dialog's file name field (empty for a dialog without one).
    Q_INVOKABLE QString fileNameField(QObject *dialog) const;
    // The folder a file dialog shows.
    Q_INVOKABLE QString shownFolder(QObject *dialog) const;
    // The dialog's frame on the screen that holds `mainWindow` (a QWindow) with its top edge and
    // its top corners on it; every visible label and button shows its whole text and no text in
    // its background's colour; and, when `background` (the theme's) is given, the colour most of
    // the dialog shows is as light or as dark as it. Findings in words, empty when all is well.
    Q_INVOKABLE QStringList findings(QObject *dialog, QObject *mainWindow, const QColor &background = QColor()) const;
    // The texts the dialog shows in Chinese (its title, its visible labels and buttons, the tool
    // bar's entries, a file dialog's places), for a window shown in English; texts in `kept` are
    // left alone.
    Q_INVOKABLE QStringList untranslated(QObject *dialog, const QStringList &kept = {}) const;
    // A window closed as its close button closes it; true once it is hidden.
    Q_INVOKABLE bool closeWindow(QObject *window) const;
    // The colour, "#rrggbb", drawn at (x, y) of the first child of `window` of the class
    // `childClass` (the window itself when empty); empty when there is none.
    Q_INVOKABLE QString colourAt(QObject *window, const QString &childClass, int x, int y) const;
    // The dialog as drawn, saved to `fileName` in the working folder.
    Q_INVOKABLE bool grab(QObject *dialog, const QString &fileName) const;
    // Escape pressed in the dialog; true once it is hidden and no popup is left on the screen.
    Q_INVOKABLE bool closeWithEscape(QObject *dialog) const;

    // The tool button `buttonText` of the widget window `window` clicked with the pointer, for a
    // button whose dialog runs modal (exec()), which blocks the caller until it closes: while it
    // is open, a timer finds it, runs findings() against `mainWindow`, grabs it to `fileName` and
    // closes it with Escape. Gives {"opened", "type", "title", "folder", "findings", "grabbed",
    // "closed"} once the click returned; `background` as findings() takes it.
    Q_INVOKABLE QVariantMap walkModalFrom(QObject *window, const QString &buttonText, QObject *mainWindow,
                                          const QString &fileName, const QColor &background = QColor()) const;

private:
    static bool activate(QWidget *dialog);
};
