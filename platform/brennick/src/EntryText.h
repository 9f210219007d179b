#pragma once
// Texts of entries as the status line shows them.
#include <QString>

// A typed text as a status line can show it, quoted: a control character (a pasted newline,
// a tab, an ESC) written as \n, \r, \t or \u001B, so that it neither splits the one line nor
// reaches a terminal as a control; any other character that prints nothing as a '?'.
inline QString quoted(const QString& text) {
    QString shown;
    shown.reserve(text.size() + 2);
    shown += QLatin1Char('"');
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n'))
            shown += QStringLiteral("\\n");
        else if (ch == QLatin1Char('\r'))
            shown += QStringLiteral("\\r");
        else if (ch == QLatin1Char('\t'))
            shown += QStringLiteral("\\t");
        else if (ch.category() == QChar::Other_Control || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
            shown += QString::asprintf("\\u%04X", static_cast<unsigned>(ch.unicode()));
        else
            shown += ch.isPrint() ? ch : QLatin1Char('?');
    }
    shown += QLatin1Char('"');
    return shown;
}
