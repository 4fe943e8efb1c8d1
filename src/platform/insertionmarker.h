// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// The line at which generated content goes into an existing page: the
// converted document into a template, new rows into the library page.
inline const QString InsertionMarker = QStringLiteral("<!--Here!-->");

} // namespace quillmar
