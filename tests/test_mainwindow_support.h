// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests share: a desktop that records instead of showing
// message boxes or starting a browser and answers file and colour questions
// from a list, a main window over a temporary program folder, and helpers that
// answer the modal dialogs a command opens.

#include "ui/common/desktop.h"
#include "ui/common/settingswiring.h"
#include "ui/mainwindow/mainwindow.h"
#include "workflow/messages.h"
#include "workflow/workflowstate.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace quillmar::testing {

class RecordingDesktop : public Desktop {
public:
    QStringList messages;
    QList<QUrl> openedUrls;
    QStringList startedPrograms;
    int quitRequests = 0;

    // The answers to file and colour questions, taken in order; none left
    // means "cancelled". A colour answer is the colour the user picks and
    // whether they confirm it.
    QStringList fileAnswers;
    QList<std::pair<QColor, bool>> colorAnswers;
    // The fonts the font dialog ends on, taken in order; none left means "cancelled".
    QList<QFont> fontAnswers;
    // The answers to Save/Discard/Cancel questions, taken in order; none left
    // means Discard. The questions asked, in order.
    QList<QMessageBox::StandardButton> saveAnswers;
    QStringList saveQuestions;
    // The answers to Yes/No questions, taken in order; none left means No.
    QList<bool> yesNoAnswers;
    QStringList yesNoQuestions;
    // The answers to "keep the earlier page or replace it with the partial
    // one", taken in order (true: replace); none left means keep. The pages asked about.
    QList<bool> replaceAnswers;
    QStringList replaceQuestions;
    // The pages "Complete!" named, and what the user does then (none left: OK).
    QStringList completedPages;
    QList<CompletedPageChoice> completedPageAnswers;
    // The files the file manager was asked to show, and whether one answers.
    QStringList shownInFileManager;
    bool fileManagerAnswers = true;
    // Whether a browser or viewer can be started for an address.
    bool browserStarts = true;
    // The folders the main window's open and save dialogs started in, one per dialog.
    QStringList windowDialogFolders;
    // What each question offered: the filter, the proposed name (open
    // dialogs propose none) and the starting colour.
    QStringList askedFilters;
    QStringList proposedFiles;
    QList<QColor> offeredColors;

    // The tests answer every box and dialog themselves.
    bool CanAskUser() const override { return true; }
    void ShowMessage(QWidget *, const QString &text) override { messages.append(text); }
    QString ChooseFileToOpen(QWidget *, const QString &filter) override {
        return ChooseFileToSave(nullptr, filter, QString());
    }
    QString ChooseFileToSave(QWidget *, const QString &filter, const QString &proposed) override {
        askedFilters.append(filter);
        proposedFiles.append(proposed);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    bool ChooseColor(QWidget *, QColor &color) override {
        offeredColors.append(color);
        if (colorAnswers.isEmpty())
            return false;
        const auto [picked, confirmed] = colorAnswers.takeFirst();
        if (confirmed) // a cancelled dialog leaves the colour as it was
            color = picked;
        return confirmed;
    }
    QStringList ChooseDocumentsToOpen(QWidget *, const QString &folder) override {
        windowDialogFolders.append(folder);
        proposedFiles.append(QString());
        const QString answer = fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
        return answer.isEmpty() ? QStringList() : QStringList{answer};
    }
    QString ChooseHtmlFileName(QWidget *, const QString &folder, const QString &fileName) override {
        windowDialogFolders.append(folder);
        proposedFiles.append(fileName);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    bool ChooseFont(QWidget *, QFont &font) override {
        if (fontAnswers.isEmpty())
            return false;
        font = fontAnswers.takeFirst();
        return true;
    }
    QMessageBox::StandardButton AskSaveDiscardCancel(QWidget *, const QString &text) override {
        saveQuestions.append(text);
        return saveAnswers.isEmpty() ? QMessageBox::Discard : saveAnswers.takeFirst();
    }
    bool AskYesNo(QWidget *, const QString &text) override {
        yesNoQuestions.append(text);
        return !yesNoAnswers.isEmpty() && yesNoAnswers.takeFirst();
    }
    bool AskReplaceWithPartialPage(QWidget *, const QString &path) override {
        replaceQuestions.append(path);
        return !replaceAnswers.isEmpty() && replaceAnswers.takeFirst();
    }
    CompletedPageChoice AskAfterCompletedPage(QWidget *, const QString &path) override {
        // Recorded as the message it starts with, which the box shows first.
        messages.append(Messages::Complete());
        completedPages.append(path);
        return completedPageAnswers.isEmpty() ? CompletedPageChoice::Close
                                              : completedPageAnswers.takeFirst();
    }
    void StartProgram(const QString &path) override { startedPrograms.append(path); }
    void QuitApplication() override { ++quitRequests; }

protected:
    bool HandOverUrl(const QUrl &url) override {
        openedUrls.append(url);
        return browserStarts;
    }
    void AskFileManagerToShow(const QString &path, const std::function<void()> &failed) override {
        shownInFileManager.append(path);
        if (!fileManagerAnswers)
            failed();
    }
};

// A shown main window whose program folder, open and save folders are a
// fresh temporary folder. `setUp` adjusts the options before the window is made.
class WindowFixture {
public:
    explicit WindowFixture(const std::function<void(ConversionOptions &)> &setUp = {}) {
        app.ProgramFolder = folder.path() + u'/';
        LoadSettingsAtStartUp(app);
        app.Options.SavePath = app.ProgramFolder;
        app.Options.OpenPath = app.ProgramFolder;
        // The page view has tests of its own; elsewhere it stays hidden, and
        // its browser engine is never started.
        app.State.Window.PageView = 0;
        if (setUp)
            setUp(app.Options);
        window = std::make_unique<MainWindow>(app, desktop);
        window->show();
        window->activateWindow();
    }

    QString Path(const QString &name) const { return folder.filePath(name); }

    QString WriteFile(const QString &name, const QByteArray &bytes) const {
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the fixture file %s", qPrintable(Path(name)));
        file.write(bytes);
        return Path(name);
    }

    static QByteArray ReadFile(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    ApplicationState app;
    RecordingDesktop desktop;
    std::unique_ptr<MainWindow> window;
};

// Waits, from the event loop, for the next modal dialog of type Dialog and
// hands it to `answer`. Stops looking after about five seconds, so a command
// that never opens the dialog fails its test instead of hanging it.
template <typename Dialog> class DialogAnswer {
public:
    explicit DialogAnswer(std::function<void(Dialog *)> answer) : m_answer(std::move(answer)) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }

    bool answered() const { return m_answered; }

private:
    void Poll() {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++m_polls > 500)
                m_timer.stop();
            return;
        }
        m_timer.stop();
        m_answered = true;
        m_answer(dialog);
    }

    std::function<void(Dialog *)> m_answer;
    QTimer m_timer;
    int m_polls = 0;
    bool m_answered = false;
};

} // namespace quillmar::testing
