// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/conversionoptions.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace quillmar {

// What the name generator reads besides the options.
struct NameInputs {
    QString PreviewText;   // the preview's text (logical lines)
    QString AuthorName;    // for %a; held while the program runs, never saved
    QDateTime Now;         // the current date and time
    QLocale Locale;        // short date and long time formats
    QString CurrentFolder; // the process's current folder
};

// A bare file name (no folder, no ".html") by the rule GenVariants: the first
// line, the date and time, or Mask with its placeholders. Raises
// options.LastNum when the mask's lower-case %n was used. Never empty.
QString MakeOutputName(ConversionOptions &options, const NameInputs &sources);

// Any text made into a usable file name (removes / \ * " < > ? |, colon to full
// stop, runs of spaces to one, ...); "default" when nothing usable is left.
QString CleanUpFileName(const QString &name);

// The output file name for a text without file (New file, Paste file).
// `paste` also anchors a name without folder to the current folder.
QString OutputNameForNewText(ConversionOptions &options, const NameInputs &sources, bool paste);

// The output file name for a text loaded from `source` (Open file, a drop).
QString OutputNameForFile(ConversionOptions &options, const NameInputs &sources,
                          const QString &source);

// The command "Generate file name": a generated name in the folder of the
// present output file name (or SavePath).
QString GenerateFileName(ConversionOptions &options, const NameInputs &sources,
                         const QString &presentOutputName);

} // namespace quillmar
