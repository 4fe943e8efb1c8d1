// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfilewriter.h"
#include "workflow/conversionhost.h"
#include "workflow/workflowstate.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <utility>

namespace quillmar {

// How messages name standard output ("-").
QString StandardOutputName();

// The caption of the main window, which the document head names.
QString ProductCaption();

// The host of an unattended conversion: no window, every heading found is
// confirmed, the document always goes to a file ("-" is standard output).
class HeadlessHost : public ConversionHost {
public:
    HeadlessHost(ApplicationState &app, QTextStream &standardOutput);

    QString PreviewText() const override { return m_app.Document.PreviewText; }
    QString TitleText() const override { return m_app.Document.TitleText; }
    // No window shows the caption: it stays the product's, whatever step a
    // run (or a run that failed half way) announced, so that no file of a
    // batch hands a caption on to the next one's page head.
    QString Caption() const override { return ProductCaption(); }
    void SetCaption(const QString &caption) override { (void)caption; }
    void ParagraphRuleChosen(ParagraphRule parType) override { m_chosenRule = parType; }
    // The rule the paragraph analysis chose since the last call, if it chose
    // one: what a file of a batch hands on to the next.
    std::optional<ParagraphRule> TakeChosenParagraphRule() {
        return std::exchange(m_chosenRule, {});
    }
    void ShowRunProgress(ProgressMode, int) override {}
    void ProcessPendingEvents() override { AddLibraryRowsWhenDue(); }
    void SetClipboardText(const QString &) override {}
    void ReplacePreviewText(const QString &) override {}
    QString OutputFileName() const override { return m_app.Document.OutputFileName; }
    std::unique_ptr<DocumentSink> OpenDocument(const QString &path) override;
    void OpenWithShell(const QString &) override {}
    void AddLibraryRow(const QString &outputPath, const QString &title,
                       const QString &sample) override;
    void CountDocument(int lines) override;
    void AddCharactersToTotal(qint64 characters) override;

    // While `page` is set, the file a run writes is not committed when it is
    // finished: its writer goes to *page, for the batch to commit with others
    // (DurableGroup), and the page counts as delivered. Null again: pages are
    // committed at once.
    void KeepPagesIn(std::unique_ptr<AtomicFileWriter> *page) { m_keptPage = page; }

    // "PATH: REASON" of each library-page update that failed since the last
    // call (the documents themselves were written all the same).
    QStringList TakeLibraryProblems() { return std::exchange(m_libraryProblems, {}); }

    // Adds the rows still waiting to the library page now (the end of a batch).
    void AddWaitingLibraryRows();
    // Adds the rows waiting when the oldest of them has waited long enough.
    void AddLibraryRowsWhenDue();

    // A batch of many small files would rewrite the page for every file;
    // rows wait this long at most and go onto the page in one update.
    static constexpr qint64 LibraryRowWaitMs = 500;

private:
    ApplicationState &m_app;
    QTextStream &m_stdout;
    std::optional<ParagraphRule> m_chosenRule;
    std::unique_ptr<AtomicFileWriter> *m_keptPage = nullptr;
    QStringList m_libraryProblems;
    QStringList m_waitingRowLines;
    QElapsedTimer m_oldestWaitingRow;
};

} // namespace quillmar
