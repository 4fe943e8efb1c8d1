// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/conversionhost.h"

#include "workflow/messages.h"

namespace quillmar {

std::unique_ptr<DocumentSink> ConversionHost::OpenDocument(const QString &path) {
    return std::make_unique<FileDocumentWriter>(path);
}

// The analysis and the heading search show themselves in the caption, which
// gets back its text when they end; the conversion shows a progress bar.
void ConversionHost::StepStarted(RunStep step) {
    switch (step) {
    case RunStep::AnalysingText:
        m_captionBeforeStep = Caption();
        SetCaption(m_captionBeforeStep + Messages::AnalysingText());
        break;
    case RunStep::SearchingHeadings:
        m_captionBeforeStep = Caption();
        break;
    case RunStep::Converting:
        ShowRunProgress(ProgressMode::Start, 0);
        break;
    case RunStep::CountingText:
        break;
    }
}

void ConversionHost::StepProgress(RunStep step, int percent) {
    if (step == RunStep::Converting)
        ShowRunProgress(ProgressMode::Step, percent);
    else if (step == RunStep::SearchingHeadings)
        SetCaption(m_captionBeforeStep + Messages::SearchingForHeadings() +
                   QString::number(percent) + QStringLiteral("%..."));
}

void ConversionHost::StepFinished(RunStep step) {
    if (step == RunStep::Converting)
        ShowRunProgress(ProgressMode::Finish, 0);
    else if (step != RunStep::CountingText)
        SetCaption(m_captionBeforeStep);
}

} // namespace quillmar
