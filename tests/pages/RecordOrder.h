#pragma once
// The order in which a page's layout record holds its objects: the object names of a run
// of entries, from a named one on (a spacer item shows as "").
#include "pages/UiRecord.h"

#include <QObject>

#include <string>
#include <vector>

inline std::vector<std::string> recordNamesFrom(const page::UiRecord& record, const char* first, size_t count) {
    std::vector<std::string> names;
    bool found = false;
    for (const auto& entry : record.entries()) {
        const std::string name = entry.object ? entry.object->objectName().toStdString() : std::string();
        found = found || name == first;
        if (found && names.size() < count)
            names.push_back(name);
    }
    return names;
}
