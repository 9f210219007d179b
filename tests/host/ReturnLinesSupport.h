#pragma once
// Checks that a text holds nothing but well-formed return lines.
#include <QByteArray>
#include <QXmlStreamReader>

namespace hosttest {

// The number of return lines in a text, or -1 when the text is not a sequence of
// "<comm:ReturnLine>" elements each holding a whole-number field code and then a value.
inline int countReturnLines(const QByteArray& text) {
    QXmlStreamReader reader("<lines xmlns:comm=\"comm\">" + text + "</lines>");
    int lines = 0;
    reader.readNextStartElement();  // the wrapper
    while (reader.readNextStartElement()) {
        if (reader.qualifiedName() != QLatin1String("comm:ReturnLine"))
            return -1;
        if (!reader.readNextStartElement() || reader.qualifiedName() != QLatin1String("comm:FieldCode"))
            return -1;
        bool whole = false;
        reader.readElementText().toInt(&whole);
        if (!whole || !reader.readNextStartElement() || reader.qualifiedName() != QLatin1String("comm:FieldValue"))
            return -1;
        reader.readElementText();
        if (reader.readNextStartElement())
            return -1;
        ++lines;
    }
    return reader.hasError() ? -1 : lines;
}

}  // namespace hosttest
