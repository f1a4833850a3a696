#pragma once

#include <QString>
#include <QStringList>

// Dotted IPv4 text exactly as a user types an address: four decimal parts 0-255, no leading
// zeros, no blanks, no other notation ("10.1" or "0x7f.0.0.1" are not addresses here).
inline bool isDottedIPv4(const QString &ip)
{
    const QStringList parts = ip.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.startsWith(QLatin1Char('0'))))
            return false;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}
