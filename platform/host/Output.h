#pragma once
// What a command prints, written and checked: a text that cannot be written in full (a
// full disk, a closed output) is an error, never a silent success.
#include <QByteArray>

#include <stdexcept>

namespace host {

class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the whole text to the standard output and flushes it; throws OutputError with
// the system's reason when any of it cannot be written.
void writeStandardOutput(const QByteArray& text);

}  // namespace host
