// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader on any bytes: it gives text or throws its format error,
// nothing else. Inputs are given an RTF opening when they lack one, so that
// the fuzzer spends its time inside documents rather than on the first check.
#include "workflow/rtfreader.h"

#include <QByteArray>

#include <cstdint>

using namespace quillmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (!LooksLikeRtf(input))
        input.prepend("{\\rtf1 ");
    try {
        RtfToPlainText(input);
    } catch (const RtfFormatError &) {
        // Malformed documents are expected; the loader reports them.
    }
    return 0;
}
