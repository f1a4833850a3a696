#pragma once

#include <QObject>

// Qt's file dialog accepts a typed name on Return while its name field's completer still shows its
// list: the dialog hides, but the list is a window of its own that hiding the dialog leaves on the
// screen over the main window, holding the keyboard and the pointer. This filter, installed on the
// application, hides the visible completer lists of a top-level widget when it is hidden. GUI
// thread only.
class CompleterPopupCloser : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};
