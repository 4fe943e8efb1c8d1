// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// The files of the settings subsystem, kept in the program folder (which
// carries its trailing "/").
inline QString SettingsFilePath(const QString &programFolder) {
    return programFolder + QStringLiteral("quillmar.ini");
}
inline QString CssFilePath(const QString &programFolder) {
    return programFolder + QStringLiteral("default.css");
}
inline QString ChangeFilePath(const QString &programFolder) {
    return programFolder + QStringLiteral("change.ini");
}

} // namespace quillmar
