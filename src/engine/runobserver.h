// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/headinglist.h"
#include "settings/conversionoptions.h"

#include <QtGlobal>

#include <atomic>

namespace quillmar {

// The steps of a run that report their progress.
enum class RunStep {
    AnalysingText,     // choosing the paragraph rule
    SearchingHeadings, // filling the confirmation list
    Converting,        // the lines, in percent of the text
    CountingText,      // the characters of the text, for the statistics
};

// Escape's request to stop the run under way, owned by whoever started the
// run. It may be set from the run's own thread (between lines, while pending
// events are handled) or from another one. A heading search stopped by it
// clears it: the run goes on to convert the text.
class CancelFlag {
public:
    void Request() { m_requested.store(true, std::memory_order_relaxed); }
    bool IsRequested() const { return m_requested.load(std::memory_order_relaxed); }
    void Clear() { m_requested.store(false, std::memory_order_relaxed); }

private:
    std::atomic<bool> m_requested{false};
};

// What the caller of a run hears while it is under way. Calls come from the
// run's thread. Nothing here changes the page; the defaults do nothing.
class RunObserver {
public:
    virtual ~RunObserver() = default;

    virtual void StepStarted(RunStep step) { (void)step; }
    // Percent of the step done; sent only when the shown value changes.
    virtual void StepProgress(RunStep step, int percent) { (void)step, (void)percent; }
    virtual void StepFinished(RunStep step) { (void)step; }

    // The paragraph analysis chose this rule for the rest of the run.
    virtual void ParagraphRuleChosen(ParagraphRule parType) { (void)parType; }

    // The found headings, for the user to tick; false stops the run without a
    // page. `options` are the run's: settings changed while confirming (the
    // dialog's "Change settings") go there and hold for the rest of the run.
    virtual bool ConfirmHeadings(HeadingList &headings, ConversionOptions &options) {
        (void)headings, (void)options;
        return true;
    }

    // Lets the caller handle pending input (where Escape requests the stop).
    virtual void ProcessPendingEvents() {}
    // Lets the caller repaint during a step that cannot stop; input waits
    // for the next ProcessPendingEvents, so an Escape is not lost.
    virtual void Repaint() {}
    // Milliseconds on a monotonic clock, which paces ProcessPendingEvents.
    virtual qint64 ClockMs() const;
};

} // namespace quillmar
