#pragma once
// The one error a bad return file gets: what is wrong and the key path where
// (for example "federalForms.T2209_2036[1].m_dForeignIncome"), always one line: control
// characters are escaped and long keys, values and messages cut (ShownText.h).
#include "ShownText.h"

#include <QString>
#include <stdexcept>

namespace host {

class InputError : public std::runtime_error {
public:
    InputError(const QString& keyPath, const QString& problem)
        : std::runtime_error(
              shownText(keyPath.isEmpty() ? problem : keyPath + ": " + problem, kShownMessageLength).toStdString()),
          m_keyPath(keyPath), m_problem(problem) {}

    const QString& keyPath() const { return m_keyPath; }
    const QString& problem() const { return m_problem; }

private:
    QString m_keyPath;
    QString m_problem;
};

// Runs a read whose errors name no key path yet and gives an error the path only when one
// is thrown: for the values of a long list, whose paths would cost more to build than the
// values to read.
template <typename Read, typename Path>
void withKeyPath(Read&& read, Path&& path) {
    try {
        read();
    } catch (const InputError& error) {
        if (!error.keyPath().isEmpty())
            throw;
        throw InputError(path(), error.problem());
    }
}

// "parent.key", or "key" at the top level; the key as shown in a message, an empty key
// as "".
inline QString childPath(const QString& parent, const QString& key) {
    const QString shown = key.isEmpty() ? QStringLiteral("\"\"") : shownText(key, kShownKeyLength);
    return parent.isEmpty() ? shown : parent + "." + shown;
}

// "parent[index]".
inline QString indexPath(const QString& parent, int index) {
    return parent + "[" + QString::number(index) + "]";
}

}  // namespace host
