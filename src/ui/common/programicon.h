// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

#include <array>

namespace quillmar {

// The sizes the icon is drawn in, the same as the icon theme's (CMake's
// QUILLMAR_ICON_SIZES).
inline constexpr std::array<int, 8> ProgramIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon, the page with a quill, at each of those sizes: the
// pictures the package installs for the menu and the file managers, so the
// window shows the same icon as they do.
QIcon ProgramIcon();

} // namespace quillmar
