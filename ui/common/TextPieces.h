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

// A text made in C++ lays itself out again at each setter once it is complete. Held, it waits:
// style it and give it its text, then release it, and it is laid out once.
inline void holdLayout(QQuickText *text)
{
    static_cast<QQmlParserStatus *>(text)->classBegin();
}

inline void releaseLayout(QQuickText *text)
{
    static_cast<QQmlParserStatus *>(text)->componentComplete();
}

} // namespace zem::text
