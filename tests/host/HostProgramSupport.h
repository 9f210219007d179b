#pragma once
// Runs the built ontario-host program as a user does and collects what it printed.
#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hosttest {

struct HostRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline HostRun runHost(const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromUtf8(ONTARIO_HOST_PATH), arguments);
    HostRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline QString examplePath(const char* name) {
    return QString::fromUtf8(ONTARIO_EXAMPLES_DIR) + "/" + QString::fromUtf8(name);
}

}  // namespace hosttest
