// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionhost.h"

namespace quillmar {

class TForm1;
class TDesktop;
struct TApplicationState;

// The conversion's view of the main window: the preview and title box as the
// source, the caption and status bar for progress, the heading dialog for the
// confirmation, and the desktop for messages, the clipboard and the browser.
class TWindowHost : public TConversionHost {
public:
    TWindowHost(TForm1 &window, TApplicationState &app, TDesktop &desktop);

    QString PreviewText() const override;
    QString TitleText() const override;
    QString Caption() const override;
    void SetCaption(const QString &caption) override;
    void ParagraphTypeChosen(int parType) override;
    bool ConfirmHeadings(THeadingList &headings) override;
    void ShowRunProgress(TProgressMode mode, int value) override;
    void ProcessPendingEvents() override;
    void ShowMessage(const QString &text) override;
    void ShowOptionsPage(int page) override;
    void SetClipboardText(const QString &text) override;
    void ReplacePreviewText(const QString &text) override;
    QString OutputFileName() const override;
    void OpenWithShell(const QString &path) override;
    void AddLibraryRow(const QString &outputPath) override;
    void CountDocument(int lines) override;
    void AddCharactersToTotal(qint64 characters) override;
    bool BatchConversion() const override;
    void QuitApplication() override;

private:
    TForm1 &m_window;
    TApplicationState &m_app;
    TDesktop &m_desktop;
};

} // namespace quillmar
