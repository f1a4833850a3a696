#pragma once

#include <QFile>
#include <QString>

namespace zem::test {

// The text of the project's page docs/<name>, "" when it cannot be read.
inline QString docPage(const QString &name)
{
    QFile f(QStringLiteral(ZEM_DOCS_DIR "/") + name);
    return f.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace zem::test
