// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionhost.h"
#include "workflow/workflowstate.h"

#include <QStringList>
#include <QTextStream>

namespace quillmar {

// The host of an unattended conversion: no window, every heading found is
// confirmed, the document always goes to a file ("-" is standard output), and
// messages that would need a user become errors of the file being converted.
class THeadlessHost : public TConversionHost {
public:
    THeadlessHost(TApplicationState &app, QTextStream &standardOutput);

    QString PreviewText() const override { return m_app.Document.PreviewText; }
    QString TitleText() const override { return m_app.Document.TitleText; }
    QString Caption() const override { return m_caption; }
    void SetCaption(const QString &caption) override { m_caption = caption; }
    bool ConfirmHeadings(THeadingList &) override { return true; }
    void ShowRunProgress(TProgressMode, int) override {}
    void ProcessPendingEvents() override {}
    void ShowMessage(const QString &text) override;
    void ShowOptionsPage(int) override {}
    void SetClipboardText(const QString &) override {}
    void ReplacePreviewText(const QString &) override {}
    QString OutputFileName() const override { return m_app.Document.OutputFileName; }
    std::unique_ptr<TDocumentWriter> OpenDocument(const QString &path) override;
    void OpenWithShell(const QString &) override {}
    void AddLibraryRow(const QString &outputPath) override;
    void CountDocument(int lines) override;
    void AddCharactersToTotal(qint64 characters) override;
    bool BatchConversion() const override { return true; }
    void QuitApplication() override {}

    // Messages other than "Complete!" shown during the last run.
    const QStringList &Problems() const { return m_problems; }
    // "PATH: REASON" of a library page that could not be updated after the
    // page itself was written: the document is converted all the same.
    const QString &LibraryProblem() const { return m_libraryProblem; }
    void ClearProblems() {
        m_problems.clear();
        m_libraryProblem.clear();
    }

private:
    TApplicationState &m_app;
    QTextStream &m_stdout;
    QString m_caption;
    QStringList m_problems;
    QString m_libraryProblem;
};

// How messages name standard output ("-").
QString StandardOutputName();

// The caption of the main window, which the document head names.
QString ProductCaption();

} // namespace quillmar
