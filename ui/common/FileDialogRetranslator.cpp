#include "FileDialogRetranslator.h"

#include <QEvent>
#include <QFileDialog>

bool FileDialogRetranslator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return false;
    if (auto *dialog = qobject_cast<QFileDialog *>(watched)) {
        // Setting the same places makes the sidebar name each one anew.
        const QList<QUrl> places = dialog->sidebarUrls();
        dialog->setSidebarUrls(places);
    }
    return false;
}
