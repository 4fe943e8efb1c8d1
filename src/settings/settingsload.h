// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/contextmenuverbs.h"
#include "settings/conversionoptions.h"
#include "settings/loadreport.h"

#include <QString>

namespace quillmar {

// The Options dialog's part of the load: CSSText and ReplacePairs from the side
// files, then every key of the options part of the settings schema, with the invariants kept
// (UltraFastSave off while WayOfGen is 2, EnableExternal off while ExtName is empty), then
// ContextMenu from the verbs when they are given. Spin-box values are held within 0..100, radio
// groups within -1..items-1, drop-down lists show -1 for an index they lack. Run at start-up and to
// discard edits (Cancel). Never throws: what it could not use is noted in the report. A settings
// file that cannot be read leaves the options it holds as they were.
void SettingsLoad(const QString &programFolder, ConversionOptions &options, LoadReport &report,
                  const ContextMenuVerbs *verbs = nullptr);

// The heading dialog's part: [Title] AddTOC.
void LoadAddTOC(const QString &programFolder, ConversionOptions &options, LoadReport &report);

} // namespace quillmar
