#pragma once
// Texts of entries as the status line shows them.
#include <QString>

// A typed text as a status line can show it: quoted, every control character a '?'.
inline QString quoted(const QString& text) {
    QString shown = text;
    for (QChar& ch : shown)
        if (!ch.isPrint())
            ch = QLatin1Char('?');
    return QStringLiteral("\"%1\"").arg(shown);
}
