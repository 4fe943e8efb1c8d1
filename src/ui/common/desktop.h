// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <functional>

class QColor;
class QFont;
class QWidget;

namespace quillmar {

// What the user does after "Complete!" for a page written to a file.
enum class CompletedPageChoice { Close, OpenPage, ShowInFolder };

// What the windows ask of the desktop: information messages, file and colour
// choices, the shell's default action, starting a program and ending the
// application. The program uses this class as it is; the tests put a recorder
// in its place so that no message box or dialog blocks and no browser starts.
class Desktop : public Shell {
public:
    // Whether a person can see and answer a box: not on the platforms that
    // show nothing (offscreen, minimal), where a modal box would wait forever.
    virtual bool CanAskUser() const;
    // A modal information box with one OK button ("\r" starts a new line);
    // where no one can answer it (CanAskUser), the text goes to standard
    // error instead.
    virtual void ShowMessage(QWidget *parent, const QString &text);
    // The message of a failure (see ErrorMessage) in such a box.
    void ShowError(QWidget *parent, const std::exception &error);
    // A failure of the batch of `quillmar PATTERN`: the line on standard
    // error, as `quillmar --convert` prints it, and the same text in a box.
    void ShowFailure(QWidget *parent, const QString &line);
    // The file and colour dialogs of the Options dialog (see filedialogs.h):
    // an empty name or false when the user cancelled.
    virtual QString ChooseFileToOpen(QWidget *parent, const QString &filter);
    virtual QString ChooseFileToSave(QWidget *parent, const QString &filter,
                                     const QString &proposed);
    virtual bool ChooseColor(QWidget *parent, QColor &color);
    // The main window's open and save dialogs (see filedialogs.h): an empty
    // list or name when the user cancelled.
    virtual QStringList ChooseDocumentsToOpen(QWidget *parent, const QString &folder);
    virtual QString ChooseHtmlFileName(QWidget *parent, const QString &folder,
                                       const QString &fileName);
    // The font dialog, starting from `font`; false when the user cancelled.
    virtual bool ChooseFont(QWidget *parent, QFont &font);
    // A question with Save, Discard and Cancel buttons; Cancel when the box is
    // closed otherwise.
    virtual QMessageBox::StandardButton AskSaveDiscardCancel(QWidget *parent, const QString &text);
    // A question with Yes and No buttons; true for Yes. Where no one can answer
    // (CanAskUser), the question goes to standard error and the answer is No.
    virtual bool AskYesNo(QWidget *parent, const QString &text);
    // A run stopped by Escape: keep the page at `path` (the default) or
    // replace it with the part converted so far. True for replace.
    virtual bool AskReplaceWithPartialPage(QWidget *parent, const QString &path);
    // "Complete!" with the path of the page written, offering to open it or
    // show it in its folder.
    virtual CompletedPageChoice AskAfterCompletedPage(QWidget *parent, const QString &path);
    // The shell's default action on a file or web address; when no program
    // can be started for it, or the one started fails, a message says so and
    // names the file or address.
    virtual void OpenUrl(const QUrl &url);
    // The file manager shows the file selected in its folder; without one
    // that answers, the folder is opened instead.
    virtual void ShowInFolder(const QString &path);
    // A kept or written file handed to its default application.
    void OpenPath(const QString &path) override;
    // Starts an executable without a shell; failures are not reported.
    void StartProgram(const QString &path) override;
    // Stops the message loop without closing the main window.
    virtual void QuitApplication();

protected:
    // Hands the address to the desktop's default program; false when none
    // could be started. A program that starts and then fails calls
    // ReportUnopenable later.
    virtual bool HandOverUrl(const QUrl &url);
    // Asks the file manager to show the file; `failed` when it cannot.
    virtual void AskFileManagerToShow(const QString &path, const std::function<void()> &failed);
    // The message that nothing could open the address.
    void ReportUnopenable(const QUrl &url);
};

} // namespace quillmar
