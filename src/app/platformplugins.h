// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// The platform plugin that Qt says it could not find ("Could not find the
// Qt platform plugin "wayland" in ..."), or empty for any other message.
QString MissingPlatformPlugin(const QString &qtMessage);

// What the program says of a missing platform plugin: its name and, where
// known, the Debian package that holds it.
QString MissingPlatformPluginMessage(const QString &plugin);

} // namespace quillmar
