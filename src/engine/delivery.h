// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"

namespace quillmar {

// Sends the finished document to the clipboard, the preview or the output file;
// after a file, opens it when ViewResults is on and adds the library row.
void DeliverDocument(RunContext &ctx);

// Ends the program (ExitWhenDone outside a batch) or says "Complete!"; a run
// stopped by Escape says that its page holds only the part converted so far.
void EndRun(RunContext &ctx);

} // namespace quillmar
