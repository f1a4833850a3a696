#include "CompleterPopupCloser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QWidget>

bool CompleterPopupCloser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow() || window->windowType() == Qt::Popup || !QApplication::activePopupWidget())
        return false;
    // Looked for only while a popup is open: popup() makes a list for a completer that has none.
    for (QCompleter *completer : window->findChildren<QCompleter *>()) {
        if (completer->completionMode() != QCompleter::PopupCompletion)
            continue;
        QAbstractItemView *list = completer->popup();
        if (list->isVisible())
            list->hide();
    }
    return false;
}
