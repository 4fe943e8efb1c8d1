// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fuzzbytes.h"
#include "support/recordinghost.h"

#include <cstdint>

namespace quillmar::fuzzing {

// The recording host of the tests, with the heading dialog's answers taken
// from the input: OK or Cancel, and which of the first 32 headings to untick.
class FuzzHost : public testing::RecordingHost {
public:
    void ReadAnswers(FuzzBytes &bytes) {
        confirmHeadings = bytes.Bit();
        m_untick = 0;
        for (int i = 0; i < 4; ++i)
            m_untick = m_untick << 8 | bytes.Byte();
        titleText = bytes.ShortText(12);
    }

    bool ConfirmHeadings(HeadingList &headings, ConversionOptions &options) override {
        for (qsizetype i = 0; i < headings.size() && i < 32; ++i)
            if (m_untick & (std::uint32_t(1) << i))
                headings.SetConfirmed(i, false);
        return RecordingHost::ConfirmHeadings(headings, options);
    }

private:
    std::uint32_t m_untick = 0;
};

} // namespace quillmar::fuzzing
