// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace quillmar {

// A template line with the start tag of <html> made to declare `language`:
// a lang attribute whose primary language differs is given `language` ("en"
// and "en-GB" agree, so the template's "en-GB" stays for an English text), and
// a tag without one gets it when the tag ends on the line. Any other line, or
// an empty language, comes back as it is.
QString WithDocumentLanguage(const QString &line, QStringView language);

} // namespace quillmar
