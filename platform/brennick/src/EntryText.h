#pragma once
// Texts of entries as the status line shows them.
#include <QString>

// A typed text as a status line can show it, quoted: a control character (a pasted newline,
// a tab, an ESC) written as \n, \r, \t or \u001B, so that it neither splits the one line nor
// reaches a terminal as a control; any other character that prints nothing as a '?'. A
// character beyond the Basic Multilingual Plane is read whole, so that it shows as typed.
inline QString quoted(const QString& text) {
    QString shown;
    shown.reserve(text.size() + 2);
    shown += QLatin1Char('"');
    for (const uint code : text.toUcs4()) {
        if (code == '\n')
            shown += QStringLiteral("\\n");
        else if (code == '\r')
            shown += QStringLiteral("\\r");
        else if (code == '\t')
            shown += QStringLiteral("\\t");
        else if (QChar::category(code) == QChar::Other_Control || code == QChar::LineSeparator ||
                 code == QChar::ParagraphSeparator)
            shown += QString::asprintf("\\u%04X", code);
        else
            shown += QChar::isPrint(code) ? QString::fromUcs4(&code, 1) : QStringLiteral("?");
    }
    shown += QLatin1Char('"');
    return shown;
}
