#pragma once
// Runs the built ontario-host program as a user does and collects what it printed.
#include <QByteArray>
#include <QFile>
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

// Runs a program and collects what it printed; exit code -1 when it did not finish in a
// minute, -2 when it crashed.
// The standard output goes to outputFile when one is named.
inline HostRun runProgram(const QString& program, const QStringList& arguments, const QString& outputFile = QString()) {
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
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

inline HostRun runHost(const QStringList& arguments, const QString& outputFile = QString()) {
    return runProgram(QString::fromUtf8(ONTARIO_HOST_PATH), arguments, outputFile);
}

// Runs the program through a shell command, which finds the program as $0 and the given
// argument as $1: for arguments that are bytes rather than text.
inline HostRun runHostThroughShell(const QString& command, const QString& argument) {
    return runProgram("/bin/sh", {"-c", command, QString::fromUtf8(ONTARIO_HOST_PATH), argument});
}

// A return file "return.json" in `dir` holding `json`; its path.
inline QString writeReturnFile(const QTemporaryDir& dir, const char* json) {
    const QString path = dir.filePath("return.json");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    return path;
}

inline QString examplePath(const char* name) {
    return QString::fromUtf8(ONTARIO_EXAMPLES_DIR) + "/" + QString::fromUtf8(name);
}

}  // namespace hosttest
