#pragma once

#include <QFont>
#include <QtQuick/private/qquicktext_p.h>

// The plain C++ texts the graph editor's items make for their titles, labels and captions.
namespace zem::text {

// Gives `text` the font pixel size `size`, leaving its font alone when it has that size already:
// a text whose font changes is laid out again.
inline void setPixelSize(QQuickText *text, int size)
{
    QFont font = text->font();
    if (font.pixelSize() == size)
        return;
    font.setPixelSize(size);
    text->setFont(font);
}

} // namespace zem::text
