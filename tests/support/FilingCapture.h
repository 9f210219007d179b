#pragma once
// A filing record for tests: captures the printed return lines, the count and the map.
#include <brennick/Netfile.h>

#include <QString>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace testsupport {

struct Filing {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    int count = 0;
    std::map<int, NetfileLineStru> lines;
    NetfileGenObjParamStru param;

    Filing() {
        param.pFile = stream;
        param.pLineCount = &count;
        param.pLineMap = &lines;
    }
    ~Filing() {
        std::fclose(stream);
        std::free(buffer);
    }
    Filing(const Filing&) = delete;
    Filing& operator=(const Filing&) = delete;

    std::string text() {
        std::fflush(stream);
        return std::string(buffer, size);
    }
};

// The printed text of one return line.
inline std::string returnLine(int code, const std::string& value) {
    return "<comm:ReturnLine>\n<comm:FieldCode>" + std::to_string(code) + "</comm:FieldCode>\n<comm:FieldValue>" +
           value + "</comm:FieldValue>\n</comm:ReturnLine>\n";
}

// Whether printed return lines are well-formed XML 1.0 (inside a root element that
// declares the prefix they use).
inline bool isWellFormedXml(const std::string& lines) {
    const QString text = QString::fromUtf8(lines.data(), static_cast<int>(lines.size()));
    QXmlStreamReader reader("<root xmlns:comm=\"urn:comm\">" + text + "</root>");
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

}  // namespace testsupport
