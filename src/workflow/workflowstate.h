// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/runobserver.h"
#include "settings/conversionoptions.h"
#include "settings/programstate.h"

#include <QString>

namespace quillmar {

// The document under work: what the preview holds, the title box and the
// output file name. The main window shows it; the headless batch only keeps it.
struct DocumentState {
    QString PreviewText;
    QString TitleText;
    QString OutputFileName;
};

// The single instances of the application, passed to whoever needs them.
struct ApplicationState {
    ConversionOptions Options;
    ProgramState State; // window bounds and counters
    // The cancel flag of the run under way, which Escape sets; null between
    // runs, so that a second run cannot start inside the first.
    CancelFlag *RunUnderWay = nullptr;
    DocumentState Document;
    QString ProgramFolder; // with a trailing "/"
    bool BatchConversion = false;
};

// The title box text for a preview text: its first line, trimmed; read in
// place from `text` when the line is long, so that a text of
// one long line is not held twice. It stays valid only while `text` lives
// unchanged: whoever replaces the text drops the title first, and whoever keeps
// the title longer takes a copy of its own (QString::detach).
QString TitleInPlace(const QString &text);

} // namespace quillmar
