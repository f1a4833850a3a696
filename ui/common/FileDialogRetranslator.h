#pragma once

#include <QObject>

// Qt's file dialog names the computer's entry of its sidebar once, when the entry is made, and
// does not name it again when the language changes: a dialog kept open or kept for the next
// opening (Qt Labs' file dialog keeps its widget dialog) went on showing "计算机" in English.
// This filter, installed on the application, sets each file dialog's sidebar entries again when
// the dialog learns of a language change, so the names are looked up in the new language. GUI
// thread only.
class FileDialogRetranslator : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};
