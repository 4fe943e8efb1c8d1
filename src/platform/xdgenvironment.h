// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace quillmar {

// What is left of an XDG base-directory variable when the paths in it that
// are not absolute are ignored, as the XDG base-directory standard asks:
// the value itself, or for a list (XDG_DATA_DIRS, XDG_CONFIG_DIRS) its
// absolute entries in their order; none when nothing is left.
std::optional<QByteArray> AbsoluteBaseDirectoryValue(QByteArrayView value, bool isList);

// Removes from the environment of this process (and so of every program it
// starts) what AbsoluteBaseDirectoryValue drops from XDG_CONFIG_HOME,
// XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME, XDG_RUNTIME_DIR,
// XDG_DATA_DIRS and XDG_CONFIG_DIRS: a variable with nothing left is unset,
// so that Qt and the programs started use its default folders. To be called
// first in main, before any thread or Qt object reads the environment.
void IgnoreRelativeBaseDirectories();

} // namespace quillmar
