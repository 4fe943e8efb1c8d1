// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quillmarversion.h"
#include "workflow/conversionhost.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace quillmar::testing {

// A conversion host that records what the run hands out instead of showing it.
class RecordingHost : public ConversionHost {
public:
    QString previewText;
    QString titleText;
    QString caption = QStringLiteral("Quillmar v" QUILLMAR_VERSION);
    QString outputFileName;
    bool confirmHeadings = true;
    // The runs' cancel flag: a test requests the stop as Escape would.
    CancelFlag cancel;

    QStringList captions;
    QList<ParagraphRule> chosenRules; // what the paragraph analysis chose
    QString clipboard;
    QString replacedPreview;
    QStringList written; // page files opened for writing
    QStringList shellOpened;
    QStringList libraryRows; // output paths
    QStringList libraryTitles;
    QStringList librarySamples;
    QList<int> countedDocuments;
    QList<qint64> addedCharacters;
    QStringList progress; // "Start 0", "Step 50", "Finish"
    int confirmCalls = 0;
    // How the host answers when a cancelled run's page would replace a page
    // already there; unset: the hosts' default.
    std::optional<bool> replacesWithPartialPage;
    QStringList partialPageQuestions; // the pages asked about
    HeadingList headingsShown;

    // Called on every progress step with its value; lets a test act mid-run.
    std::function<void(int)> onStep;
    std::function<void()> onEvents;
    // Changes the run's options while the headings are confirmed, as the
    // heading dialog's "Change settings" does.
    std::function<void(ConversionOptions &)> onConfirm;

    QString PreviewText() const override { return previewText; }
    QString TitleText() const override { return titleText; }
    QString Caption() const override { return caption; }
    void SetCaption(const QString &text) override {
        caption = text;
        captions.append(text);
    }
    void ParagraphRuleChosen(ParagraphRule parType) override { chosenRules.append(parType); }
    bool ConfirmHeadings(HeadingList &headings, ConversionOptions &options) override {
        ++confirmCalls;
        headingsShown = headings;
        if (onConfirm)
            onConfirm(options);
        return confirmHeadings;
    }
    void ShowRunProgress(ProgressMode mode, int value) override {
        switch (mode) {
        case ProgressMode::Start:
            progress.append(QStringLiteral("Start %1").arg(value));
            break;
        case ProgressMode::Step:
            progress.append(QStringLiteral("Step %1").arg(value));
            if (onStep)
                onStep(value);
            break;
        case ProgressMode::Finish:
            progress.append(QStringLiteral("Finish"));
            break;
        }
    }
    void ProcessPendingEvents() override {
        if (onEvents)
            onEvents();
    }
    void SetClipboardText(const QString &text) override { clipboard = text; }
    void ReplacePreviewText(const QString &text) override { replacedPreview = text; }
    QString OutputFileName() const override { return outputFileName; }
    std::unique_ptr<DocumentSink> OpenDocument(const QString &path) override {
        written.append(path);
        return ConversionHost::OpenDocument(path);
    }
    void OpenWithShell(const QString &path) override { shellOpened.append(path); }
    bool ReplacesWithPartialPage(const QString &path) override {
        partialPageQuestions.append(path);
        return replacesWithPartialPage.value_or(ConversionHost::ReplacesWithPartialPage(path));
    }
    void AddLibraryRow(const QString &outputPath, const QString &title,
                       const QString &sample) override {
        libraryRows.append(outputPath);
        libraryTitles.append(title);
        librarySamples.append(sample);
    }
    void CountDocument(int lines) override { countedDocuments.append(lines); }
    void AddCharactersToTotal(qint64 characters) override { addedCharacters.append(characters); }
};

} // namespace quillmar::testing
