// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace quillmar {

// Reads the descriptor to its end. Waiting for input (a terminal, a pipe)
// ends when a stop signal arrives (interruption.h): it throws Interrupted.
// Throws FileError naming `name` with the system's reason when a read fails.
QByteArray ReadToEndUnlessStopped(int fd, const QString &name);

} // namespace quillmar
