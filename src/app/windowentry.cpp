// SPDX-License-Identifier: GPL-3.0-or-later
// The window module's entry. The program loads this module only when it shows
// its window, so that a conversion from the command line starts without the
// graphical libraries.
#include "platform/interruption.h"
#include "ui/mainwindow/windowedstart.h"
#include "windowmodule.h"

extern "C" __attribute__((visibility("default"))) int
QuillmarRunWindowed(int *argc, char **argv, const quillmar::CommandLine *commandLine) {
    // The module holds its own writers: their temporary files are known here.
    quillmar::EndOnSignalsWithoutTemporaries();
    return quillmar::RunWindowed(*argc, argv, *commandLine);
}
