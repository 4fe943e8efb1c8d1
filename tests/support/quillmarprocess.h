// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <unistd.h>

namespace quillmar::testing {

// Runs a program as a child process, waits for it and returns its exit code and output; small
// helpers write, read and open up the files that tests use. Both forms of RunQuillmar end in
// RunProcess, which applies the setup before the start. An exit code of -1 means that the program
// did not end normally in time.
struct ProcessResult {
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray rawOut;
};

// How a child process is started beyond its program and arguments.
struct ProcessSetup {
    QString workingFolder;
    QStringList setEnvironment;      // NAME=VALUE
    QStringList unsetEnvironment;    // NAME
    std::optional<QByteArray> input; // written to standard input, which is then closed
    QString standardOutputFile;      // e.g. /dev/full
    QString standardErrorFile;
    std::function<void()> inChild; // runs in the child before the program starts
};

// For ProcessSetup::inChild: standard input becomes a terminal (a new
// pseudo-terminal nobody types into), as when a person starts the program.
inline void TerminalAsStandardInput() {
    const int controller = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0)
        return;
    const char *name = ::ptsname(controller);
    const int terminal = name ? ::open(name, O_RDWR | O_NOCTTY) : -1;
    if (terminal >= 0)
        ::dup2(terminal, STDIN_FILENO);
}

inline ProcessResult RunProcess(const QString &program, const QStringList &arguments,
                                const ProcessSetup &setup) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : setup.unsetEnvironment)
        environment.remove(name);
    for (const QString &assignment : setup.setEnvironment) {
        const qsizetype equals = assignment.indexOf(u'=');
        environment.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    if (!setup.workingFolder.isEmpty())
        process.setWorkingDirectory(setup.workingFolder);
    if (!setup.standardOutputFile.isEmpty())
        process.setStandardOutputFile(setup.standardOutputFile);
    if (!setup.standardErrorFile.isEmpty())
        process.setStandardErrorFile(setup.standardErrorFile);
    if (setup.inChild)
        process.setChildProcessModifier(setup.inChild);
    process.start(program, arguments);
    if (setup.input) {
        process.write(*setup.input);
        process.closeWriteChannel();
    }
    ProcessResult result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.rawOut = process.readAllStandardOutput();
    result.out = QString::fromUtf8(result.rawOut);
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

inline ProcessResult RunQuillmar(const QStringList &arguments, const ProcessSetup &setup) {
    return RunProcess(QStringLiteral(QUILLMAR_EXECUTABLE), arguments, setup);
}

// Runs the built quillmar. `unprivileged` runs it as user nobody when the tests
// run as root, so that file permissions are enforced as for a normal user.
inline ProcessResult RunQuillmar(const QStringList &arguments, bool unprivileged = false,
                                 const QString &workingFolder = QString(),
                                 const QStringList &extraEnvironment = {}) {
    QString program = QStringLiteral(QUILLMAR_EXECUTABLE);
    QStringList args = arguments;
    if (unprivileged && geteuid() == 0) {
        // setpriv takes its own options first, then the program and its arguments. Clearing the
        // groups matters because root's supplementary groups could still open files to the child.
        args = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                           QStringLiteral("--clear-groups"), program} +
               args;
        program = QStringLiteral("setpriv");
    }
    ProcessSetup setup;
    setup.workingFolder = workingFolder;
    setup.setEnvironment = extraEnvironment;
    return RunProcess(program, args, setup);
}

// Makes a temporary folder usable by the unprivileged user of RunQuillmar.
inline void OpenToEveryone(const QString &path) {
    QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                  QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                  QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

// Replaces what the file held. A file that cannot be opened is left alone without a report.
inline void WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A file that cannot be opened gives the same empty result as an empty one.
inline QByteArray ReadBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace quillmar::testing
