// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace quillmar::fuzzing {

// A folder of this fuzzing process for the files a target reads and writes,
// with its trailing "/"; created on first use and reused for every input.
inline QString ScratchFolder(const QString &name) {
    const QString path = QDir::tempPath() + QStringLiteral("/quillmar-fuzz-") + name + u'-' +
                         QString::number(QCoreApplication::applicationPid()) + u'/';
    QDir().mkpath(path);
    return path;
}

} // namespace quillmar::fuzzing
