#pragma once
// The one error a bad return file gets: what is wrong and the key path where
// (for example "federalForms.T2209_2036[1].m_dForeignIncome").
#include <QString>
#include <stdexcept>

namespace host {

class InputError : public std::runtime_error {
public:
    InputError(const QString& keyPath, const QString& problem)
        : std::runtime_error((keyPath.isEmpty() ? problem : keyPath + ": " + problem).toStdString()),
          m_keyPath(keyPath) {}

    const QString& keyPath() const { return m_keyPath; }

private:
    QString m_keyPath;
};

// "parent.key", or "key" at the top level.
inline QString childPath(const QString& parent, const QString& key) {
    return parent.isEmpty() ? key : parent + "." + key;
}

// "parent[index]".
inline QString indexPath(const QString& parent, int index) {
    return parent + "[" + QString::number(index) + "]";
}

}  // namespace host
