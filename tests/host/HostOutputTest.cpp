// What the host prints: every write checked, so that output that cannot be written is a
// failure with one error, never a success.
#include "HostProgramSupport.h"

using namespace hosttest;

namespace {

TEST(HostOutput, AWriteThatFailsIsOneErrorAndANonZeroExit) {
    const QString couple = examplePath("couple.json");
    const QStringList commands[] = {
        {"calc", couple},
        {"calc", "--json", couple},
        {"netfile", couple},
        {"netfile", "--spouse", couple},
    };
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        HostRun full = runHost(arguments, "/dev/full");
        EXPECT_EQ(full.exitCode, 4);
        EXPECT_EQ(full.err, "ontario-host: cannot write the output: No space left on device\n");
        // The same command with room to write succeeds.
        EXPECT_EQ(runHost(arguments).exitCode, 0);
    }
}

}  // namespace
