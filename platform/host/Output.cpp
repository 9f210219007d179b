/*
 * Writes a byte array to standard output and flushes it at once, since buffered output can fail as
 * late as the flush.
 */
#include "Output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace host {

void writeStandardOutput(const QByteArray& text) {
    const auto size = static_cast<size_t>(text.size());
    // Cleared so that a reason left by an earlier call is not reported.
    errno = 0;
    if (std::fwrite(text.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0)
        throw OutputError(std::string("cannot write the output: ") +
                          (errno != 0 ? std::strerror(errno) : "the write failed"));
}

}  // namespace host
