// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/optionsdialog.h"

#include "ui/common/layoutrefresh.h"
#include "ui/options/accessiblenames.h"
#include "ui/options/classicrulescontrols.h"
#include "ui/options/scrollingpage.h"

#include "engine/structurechoice.h"
#include "platform/fileerror.h"
#include "settings/contextmenuverbs.h"
#include "ui/common/desktop.h"
#include "ui/common/settingswiring.h"
#include "workflow/workflowstate.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quillmar {

OptionsDialog::OptionsDialog(ApplicationState &app, Desktop &desktop, QString &authorName,
                             std::function<void()> saveSettings, QWidget *parent)
    : QDialog(parent), m_app(app), m_desktop(desktop), m_authorName(authorName),
      m_saveSettings(std::move(saveSettings)), m_binder(app.Options),
      m_pages(new QTabWidget(this)) {
    setObjectName(QStringLiteral("OptionsDialog"));
    // Built in English and remembered, so that a language switch can
    // translate every control in place.
    m_texts.BeginBuild(this);
    setWindowTitle(tr("Options"));
    m_pages->setObjectName(QStringLiteral("optionPages"));
    // Every tab in full: the dialog grows to the width of all of them rather
    // than eliding their texts or scrolling some away.
    m_pages->setUsesScrollButtons(false);
    m_pages->setElideMode(Qt::ElideNone);
    m_pages->addTab(new ScrollingPage(BuildMainPage()), tr("Main"));
    m_pages->addTab(new ScrollingPage(BuildCssPage()), tr("CSS"));
    m_pages->addTab(new ScrollingPage(BuildHeadingsPage()), tr("Headings"));
    m_pages->addTab(new ScrollingPage(BuildPathsPage()), tr("Paths and names"));
    m_pages->addTab(new ScrollingPage(BuildAdditionalPage()), tr("Additional"));
    m_pages->addTab(new ScrollingPage(BuildAdvancedPage()), tr("Advanced"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    BuildButtons();
    // Named in English, so that the names are translated with the captions.
    NameUnlabelledInputs(*this);
    m_texts.EndBuild(this);
    FitToPages();
    // The options were loaded with the main window; the dialog only shows them.
    ShowOptions();
}

void OptionsDialog::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        m_texts.Retranslate();
        ShowStructureChoice();
        // The template box's hint names the chosen file, in every language.
        SetControlHint(m_templateBox, m_app.Options.ExtName);
        FitToPages();
    }
    QDialog::changeEvent(event);
}

// As large as the largest page needs in the current language, as far as the
// screen allows; on a smaller screen the pages scroll and OK and Cancel stay
// in view.
void OptionsDialog::FitToPages() {
    RefreshLayoutHints(*this);
    const QSize room = RoomOnScreen();
    setMinimumSize(minimumSizeHint().boundedTo(room));
    resize(sizeHint().expandedTo(minimumSizeHint()).boundedTo(room));
}

// The screen's free area less the window frame (a title bar's height when the
// dialog has not been shown yet and its frame is still unknown).
QSize OptionsDialog::RoomOnScreen() const {
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty())
        frame = QSize(0, 2 * fontMetrics().height());
    return shownOn->availableGeometry().size() - frame;
}

void OptionsDialog::BuildButtons() {
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("helpButton"));
    help->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &OptionsDialog::HelpRequested);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton *button : {ok, cancel, help})
        row->addWidget(button);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

bool OptionsDialog::ShowOnPage(int page) {
    // The main window changes some options itself (the "Paragraph" label
    // toggles AutoPar); the dialog always opens on the options as they are.
    ShowOptions();
    if (page != CurrentPage)
        m_pages->setCurrentIndex(page);
    if (parentWidget())
        move(parentWidget()->frameGeometry().center() - rect().center());
    const bool accepted = exec() == QDialog::Accepted;
    if (accepted)
        Accept();
    else
        ReloadOptions();
    return accepted;
}

void OptionsDialog::Accept() {
    try {
        m_saveSettings();
    } catch (const std::exception &error) {
        m_desktop.ShowError(this, error);
    }
}

void OptionsDialog::ReloadOptions() {
    const QStringList problems = ReloadOptionsDialogSettings(m_app);
    if (!problems.isEmpty())
        m_desktop.ShowMessage(this, problems.join(u'\r'));
    ShowLoadedOptions();
}

void OptionsDialog::ShowLoadedOptions() {
    ShowOptions();
    m_pages->setCurrentIndex(MainPage);
}

void OptionsDialog::ShowOptions() {
    m_binder.ShowAll();
    ShowReplacePairs();
    // Only extensions the desktop knows a file type for can carry the verb.
    for (int i = 0; i < ContextMenuExtensionCount; ++i)
        m_contextMenuBoxes[i]->setEnabled(ContextMenuAvailable(ContextMenuExtensions[i]));
    m_ultraFastSave->setEnabled(m_app.Options.WayOfGen != 2);
    SetControlHint(m_templateBox, m_app.Options.ExtName);
    emit AutoParChanged(m_app.Options.AutoPar);
    ShowStructureChoice();
}

void OptionsDialog::ShowStructureChoice() {
    ShowClassicRulesControls(*this, UsesDocumentAnalysis(m_app.Options),
                             tr("Used only with the classic rules: the document analysis finds "
                                "this by itself"));
    emit StructureChanged();
}

} // namespace quillmar
