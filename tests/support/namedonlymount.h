// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace quillmar::testing {

// A folder on a file system that makes no unnamed files (O_TMPFILE), where a
// writer must name its temporary files: `backing` seen through bindfs (FUSE)
// at `mountPoint`. Unmounted when dropped. Empty reason when mounted.
class NamedOnlyMount {
public:
    NamedOnlyMount(const QString &backing, const QString &mountPoint) : m_mountPoint(mountPoint) {
        if (QStandardPaths::findExecutable(QStringLiteral("bindfs")).isEmpty()) {
            m_problem = QStringLiteral("bindfs is not installed");
            return;
        }
        QProcess bindfs;
        bindfs.start(QStringLiteral("bindfs"), {backing, mountPoint});
        if (!bindfs.waitForFinished(30000) || bindfs.exitCode() != 0) {
            m_problem = QStringLiteral("bindfs cannot mount here: ") +
                        QString::fromLocal8Bit(bindfs.readAllStandardError());
            return;
        }
        m_mounted = true;
        const int unnamed = ::open(QFile::encodeName(mountPoint).constData(),
                                   O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (unnamed >= 0) {
            ::close(unnamed);
            m_problem = QStringLiteral("this FUSE makes unnamed files");
        }
    }
    ~NamedOnlyMount() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    }
    NamedOnlyMount(const NamedOnlyMount &) = delete;
    NamedOnlyMount &operator=(const NamedOnlyMount &) = delete;

    // Why the folder cannot be had; empty when it is ready.
    const QString &Problem() const { return m_problem; }

private:
    QString m_mountPoint;
    QString m_problem;
    bool m_mounted = false;
};

} // namespace quillmar::testing
