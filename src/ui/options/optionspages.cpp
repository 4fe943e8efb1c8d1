// SPDX-License-Identifier: GPL-3.0-or-later
// The pages "Main", "CSS", "Headings" and "Paths and names" of OptionsDialog.

#include "ui/options/optionsdialog.h"

#include "settings/documentlanguage.h"
#include "settings/pagestyles.h"
#include "workflow/workflowstate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quillmar {

namespace {

// The group is a child of the parent passed in and comes back without a layout, which the caller
// installs. The object name is a fixed Latin-1 string and is never passed through tr, so it stays
// the same in every language while the title changes.
QGroupBox *MakeGroup(QWidget *parent, const char *name, const QString &title) {
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    return group;
}

// Auto-default is switched off because a QDialog makes a focused auto-default button its default
// one. With it on, Enter on a page button would press that button; with it off, Enter still goes
// to OK, which BuildButtons makes the default. The caller connects the click.
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text,
                        const QString &hint) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    SetControlHint(button, hint);
    return button;
}

// A label with its hint in front of an input.
void AddInputRow(QFormLayout *form, const QString &label, const QString &labelHint,
                 QWidget *input) {
    // The caption takes the input's parent as its own, so the input must already sit in its group
    // when the row is added. The binder calls get the group as their first argument for that.
    auto *caption = new QLabel(label, input->parentWidget());
    SetControlHint(caption, labelHint);
    // The buddy link lets a mnemonic in the caption move the focus to the input, and ties the two
    // together for assistive tools.
    caption->setBuddy(input);
    form->addRow(caption, input);
}

// Takes only a spin box, so a numeric row cannot be given another kind of input by mistake. The
// hint here belongs to the caption; the box gets its own hint when the binder makes it.
void AddSpinRow(QFormLayout *form, const QString &label, const QString &labelHint, QSpinBox *box) {
    AddInputRow(form, label, labelHint, box);
}

} // namespace

// Runs inside the constructor between BeginBuild and EndBuild, so the texts set here are the
// English ones that Retranslate later works from. The binder ties each control to a member of
// ConversionOptions, but the values appear only when the constructor ends with ShowOptions. The
// page is made without a parent and handed to a ScrollingPage.
QWidget *OptionsDialog::BuildMainPage() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("mainPage"));
    auto *grid = new QGridLayout(page);
    // The last four numbers are row, column, row span and column span. This group fills rows 0 and
    // 1 of column 0, beside the text alignment at row 0 and the sizes at row 1 of column 1.
    grid->addWidget(BuildConvertingGroup(page), 0, 0, 2, 1);
    grid->addWidget(m_binder.Radio(page, "textAlignGroup", tr("Text align"),
                                   tr("Select the way text will be aligned"),
                                   {tr("Left"), tr("Center"), tr("Right")},
                                   &ConversionOptions::TextAlign),
                    0, 1);
    grid->addWidget(BuildSizesGroup(page), 1, 1);
    QGroupBox *signature = MakeGroup(page, "signatureGroup", tr("Signature"));
    auto *signatureLayout = new QVBoxLayout(signature);
    signatureLayout->addWidget(m_binder.Check(signature, "insertSignatureBox",
                                              tr("Insert signature in the end of the text"),
                                              QString(), &ConversionOptions::SignText));
    signatureLayout->addWidget(
        m_binder.Text(signature, "signatureEdit", QString(), &ConversionOptions::Signature));
    // Row 2, across both columns, so that the signature text gets the full width of the page.
    grid->addWidget(signature, 2, 0, 1, 2);
    return page;
}

// Apart from the paragraph box, these controls need nothing beyond their binding, so a further
// plain option takes one more Check call with its member pointer.
QGroupBox *OptionsDialog::BuildConvertingGroup(QWidget *page) {
    QGroupBox *group = MakeGroup(page, "convertingGroup", tr("Converting options"));
    auto *layout = new QVBoxLayout(group);
    using O = ConversionOptions;
    layout->addWidget(
        m_binder.Check(group, "processLinksBox", tr("Process links"), QString(), &O::ConvertLinks));
    layout->addWidget(m_binder.Check(group, "deleteHyphensBox", tr("Delete hyphens"),
                                     tr("Delete '-' in the end of the string"), &O::DeleteHyphens));
    // Kept in a member, unlike its neighbours, because code outside this method needs to reach the
    // box.
    m_autoPar = m_binder.Check(group, "autoParagraphsBox", tr("Autodetect paragraphs"), QString(),
                               &O::AutoPar);
    // Connected to clicked, which Qt emits for a user's click but not for setChecked. Showing
    // loaded options therefore does not run ToggleAutoParagraphs; ShowOptions emits AutoParChanged
    // itself in that case.
    connect(m_autoPar, &QCheckBox::clicked, this, &OptionsDialog::ToggleAutoParagraphs);
    layout->addWidget(m_autoPar);
    layout->addWidget(
        m_binder.Check(group, "useBrBox", tr("Use <br> against <p>"), QString(), &O::UseBR));
    layout->addWidget(m_binder.Check(
        group, "retainLinefeedsBox", tr("Retain original linefeeds"),
        tr("This option enables Quillmar to add <br> to the end of each line"), &O::Linefeeds));
    layout->addWidget(
        m_binder.Check(group, "emptyLineAsLinefeedBox", tr("Treat empty line as linefeed"),
                       tr("Quillmar will replace empty lines with <br>"), &O::EmtyLineAsLineFeed));
    layout->addWidget(m_binder.Check(group, "compressHtmlBox", tr("Compress html"),
                                     tr("Enables special html compression function"),
                                     &O::CompressHTML));
    layout->addWidget(m_binder.Check(group, "runBrowserBox", tr("Run browser to view results"),
                                     QString(), &O::ViewResults));
    layout->addWidget(m_binder.Check(group, "exitWhenDoneBox", tr("Exit when done"), QString(),
                                     &O::ExitWhenDone));
    return group;
}

// Mixes two kinds of control: the spin boxes are bound to their options, while the colour buttons
// show no value and only open ChooseColor for one member.
QGroupBox *OptionsDialog::BuildSizesGroup(QWidget *page) {
    QGroupBox *group = MakeGroup(page, "sizesGroup", tr("Sizes and colors"));
    auto *form = new QFormLayout(group);
    // Two hints are given on purpose: the first is for the caption, the one inside the Spin call
    // for the box itself.
    AddSpinRow(form, tr("Font size"),
               tr("Select font size. This option applies only resulting html"),
               m_binder.Spin(group, "fontSizeEdit", tr("Select font size (1..7)"),
                             &ConversionOptions::FontSize));
    AddSpinRow(form, tr("Text width"), tr("Select text width"),
               m_binder.Spin(group, "textWidthEdit", tr("Choose text width"),
                             &ConversionOptions::TableWidth));
    QPushButton *background =
        MakeButton(group, "backgroundColorButton", tr("Background color"), QString());
    QPushButton *link =
        MakeButton(group, "linkColorButton", tr("Link color"), tr("Click to change link color"));
    QPushButton *visited = MakeButton(group, "visitedLinkColorButton", tr("Visited link color"),
                                      tr("Click to change"));
    // The member pointer tells ChooseColor which colour to work on, so one method serves three
    // buttons. The flag is true for the background alone.
    connect(background, &QPushButton::clicked, this,
            [this] { ChooseColor(&ConversionOptions::BackColor, true); });
    connect(link, &QPushButton::clicked, this,
            [this] { ChooseColor(&ConversionOptions::VColor, false); });
    connect(visited, &QPushButton::clicked, this,
            [this] { ChooseColor(&ConversionOptions::VLColor, false); });
    // A row with a single widget spans both columns of the form, so the buttons are as wide as
    // caption and box together.
    for (QPushButton *button : {background, link, visited})
        form->addRow(button);
    return group;
}

// The CSS text is a list of lines and has no ready-made binder control, so this method writes both
// directions by hand: textChanged carries edits to the option, and the action given to the binder
// carries the option to the editor.
QWidget *OptionsDialog::BuildCssPage() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("cssPage"));
    QGroupBox *editorGroup = MakeGroup(page, "cssEditorGroup", tr("CSS Editor"));
    m_cssEditor = new QPlainTextEdit(editorGroup);
    m_cssEditor->setObjectName(QStringLiteral("cssEditor"));
    m_cssEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_cssEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_cssEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every change rewrites the whole list, so the option is always up to date. Text "a\nb"
    // becomes the two lines "a" and "b"; an empty editor gives a list with one empty line, not an
    // empty list.
    connect(m_cssEditor, &QPlainTextEdit::textChanged, this,
            [this] { m_app.Options.CSSText = m_cssEditor->toPlainText().split(u'\n'); });
    // The blocker keeps setPlainText from firing textChanged, which would write the text back to
    // the option while it is only being shown. An empty list, for example, would turn into a list
    // with one empty line.
    m_binder.Add([this] {
        const QSignalBlocker quiet(m_cssEditor);
        m_cssEditor->setPlainText(m_app.Options.CSSText.join(u'\n'));
    });
    QPushButton *defaultCss =
        MakeButton(editorGroup, "loadDefaultCssButton", tr("default.css"), tr("Load default.css"));
    QPushButton *load = MakeButton(editorGroup, "loadCssButton", tr("Load"), tr("Load css file"));
    QPushButton *save = MakeButton(editorGroup, "saveCssButton", tr("Save"), tr("Save css file"));
    connect(defaultCss, &QPushButton::clicked, this, &OptionsDialog::LoadDefaultCss);
    connect(load, &QPushButton::clicked, this, &OptionsDialog::LoadCss);
    connect(save, &QPushButton::clicked, this, &OptionsDialog::SaveCss);
    auto *editorLayout = new QGridLayout(editorGroup);
    // The editor spans rows 0 to 3 while the buttons take rows 0 to 2 of the second column.
    editorLayout->addWidget(m_cssEditor, 0, 0, 4, 1);
    editorLayout->addWidget(defaultCss, 0, 1);
    editorLayout->addWidget(load, 1, 1);
    editorLayout->addWidget(save, 2, 1);

    QGroupBox *external = MakeGroup(page, "externalCssGroup", tr("External css"));
    auto *externalLayout = new QVBoxLayout(external);
    externalLayout->addWidget(m_binder.Check(
        external, "externalCssOnlyBox", tr("Use only external css"),
        tr("Check this if you want to use external css"), &ConversionOptions::LoadCSS));
    externalLayout->addWidget(m_binder.Text(external, "externalCssEdit", tr("External css path"),
                                            &ConversionOptions::CSSName));

    auto *layout = new QVBoxLayout(page);
    // Only the editor has a stretch factor, so it takes the spare height and the two groups below
    // keep their natural size.
    layout->addWidget(editorGroup, 1);
    layout->addWidget(external);
    layout->addWidget(BuildPageStyleGroup(page));
    return page;
}

QGroupBox *OptionsDialog::BuildPageStyleGroup(QWidget *page) {
    QGroupBox *group = MakeGroup(page, "PageStyleGroup", tr("Page style"));
    auto *form = new QFormLayout(group);
    QStringList styles;
    // The position in the list is the stored number, so entries must be added in table order, with
    // none skipped or sorted. The labels are looked up at run time in the translation context of
    // OptionsDialog, so they must be present there.
    for (const PageStyleEntry &entry : PageStyles)
        styles << tr(entry.label); // item i is the style numbered i
    QComboBox *style = m_binder.List(group, "PageStyleList", styles, &ConversionOptions::PageStyle);
    AddInputRow(form, tr("Style of the pages"), QString(), style);
    auto *explanation =
        new QLabel(tr("Modern: valid HTML5 that reads well on phones, follows the reader's dark "
                      "mode and prints cleanly."),
                   group);
    explanation->setObjectName(QStringLiteral("PageStyleExplanation"));
    // Without wrapping, the label would ask for the width of the whole sentence, and FitToPages
    // would widen the dialog for it.
    explanation->setWordWrap(true);
    form->addRow(explanation);
    QLineEdit *language =
        m_binder.Text(group, "DocumentLanguageEdit", tr("A language tag such as en, de or pt-BR"),
                      &ConversionOptions::DocumentLanguage);
    // An empty box stands for the system's language, which it shows.
    language->setPlaceholderText(SystemDocumentLanguage());
    AddInputRow(form, tr("Language of the documents"), QString(), language);
    return group;
}

QWidget *OptionsDialog::BuildHeadingsPage() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("headingsPage"));
    QGroupBox *epigraphs = MakeGroup(page, "epigraphsGroup", tr("Epigraphs detection"));
    auto *epigraphLayout = new QFormLayout(epigraphs);
    epigraphLayout->addRow(m_binder.Check(epigraphs, "detectEpigraphsBox",
                                          tr("Autodetect epigraphs"), QString(),
                                          &ConversionOptions::AutoEp));
    AddSpinRow(
        epigraphLayout, tr("Minimum spaces in the beginning of epigraph"), QString(),
        m_binder.Spin(epigraphs, "epigraphIndentEdit", QString(), &ConversionOptions::MinEpSpace));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(BuildHeadingsGroup(page));
    layout->addWidget(epigraphs);
    // Takes the spare height, so both groups stay at the top of the page.
    layout->addStretch(1);
    return page;
}

// No pointer to these controls is kept in the dialog. ShowClassicRulesControls receives the dialog
// as a whole, so look there before renaming or moving a control of this group.
QGroupBox *OptionsDialog::BuildHeadingsGroup(QWidget *page) {
    using O = ConversionOptions;
    QGroupBox *group = MakeGroup(page, "headingsGroup", tr("Headings detection"));
    auto *form = new QFormLayout(group);
    QComboBox *structure = m_binder.List(
        group, "structureList",
        {tr("with the classic rules"), tr("by analysing the document (a modern page)")},
        &O::Structure);
    AddInputRow(form, tr("Find the structure"), QString(), structure);
    // ShowStructureChoice reads m_app.Options and ignores the new index, so the option must be
    // written before it runs. Connecting after List has returned matters for that, because Qt
    // calls directly connected slots in the order of their connection.
    connect(structure, &QComboBox::currentIndexChanged, this, &OptionsDialog::ShowStructureChoice);
    form->addRow(m_binder.Check(group, "detectHeadingsBox", tr("Autodetect headings"), QString(),
                                &O::AutoTit));
    AddSpinRow(form, tr("Maximum heading length"), QString(),
               m_binder.Spin(group, "headingMaxLengthEdit", QString(), &O::Maxlength));
    QGroupBox *bySpaces = MakeGroup(group, "headingsBySpacesGroup", tr("Autodetect by spaces"));
    auto *spacesForm = new QFormLayout(bySpaces);
    spacesForm->addRow(m_binder.Check(bySpaces, "headingsBySpacesBox",
                                      tr("Detect headings using spaces in the beginning"),
                                      QString(), &O::ByLength));
    AddSpinRow(spacesForm, tr("Minimum spaces in the beginning of heading"), QString(),
               m_binder.Spin(bySpaces, "headingMinSpacesEdit", QString(), &O::MinSpace));
    form->addRow(bySpaces);
    form->addRow(m_binder.Check(group, "upperCaseHeadingsBox",
                                tr("Heading contains only UPPERCASE characters"), QString(),
                                &O::Propis));
    form->addRow(m_binder.Check(group, "emptyLinesAroundHeadingBox",
                                tr("Empty lines before and after heading"), QString(), &O::EmpStr));
    // The check box stands where the caption would be, so the text to look for sits beside the
    // switch that turns it on.
    form->addRow(m_binder.Check(group, "headingStartsWithBox", tr("Heading starts with:"),
                                QString(), &O::ByString),
                 m_binder.Text(group, "headingStartEdit", QString(), &O::TitStr));
    form->addRow(m_binder.Check(group, "headingStartsWithNumberBox",
                                tr("First character in heading is number"), QString(),
                                &O::FirstNum));
    form->addRow(m_binder.Check(group, "confirmHeadingsBox", tr("Confirm headings"),
                                tr("If checked the program will show you Headings confirmation "
                                   "dialog"),
                                &O::ConfirmHeading));
    form->addRow(m_binder.Check(
        group, "headingsToUpperCaseBox", tr("Convert headings to upper case"),
        tr("Enable this to make all found headings to upper case"), &O::ConvertToUpperCase));
    return group;
}

QWidget *OptionsDialog::BuildPathsPage() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pathsPage"));
    QGroupBox *paths = MakeGroup(page, "pathsGroup", tr("Paths"));
    auto *pathsLayout = new QVBoxLayout(paths);
    pathsLayout->addWidget(m_binder.Check(paths, "savePathsBox", tr("Save paths"), QString(),
                                          &ConversionOptions::SavePaths));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(paths);
    // The names group gets all the spare height; its own last row then absorbs it.
    layout->addWidget(BuildNamesGroup(page), 1);
    return page;
}

// Three radio groups share the top row, and the rows below span all three columns. The author's
// name is the one input here that is no conversion option and bypasses the binder.
QGroupBox *OptionsDialog::BuildNamesGroup(QWidget *page) {
    using O = ConversionOptions;
    QGroupBox *group = MakeGroup(page, "namesGroup", tr("Names"));
    auto *grid = new QGridLayout(group);
    grid->addWidget(m_binder.Radio(group, "extensionGroup", tr("Extensions"), QString(),
                                   {tr("Add .html"), tr("Change to .html")}, &O::Ext),
                    0, 0);
    // The order of the captions fixes the stored number: "Don't generate" is third, so choosing it
    // gives WayOfGen 2, the value for which ShowOptions disables the m_ultraFastSave box. A new
    // choice must not shift it.
    QGroupBox *generate = m_binder.Radio(
        group, "generateNamesGroup", tr("Generate names"), QString(),
        {tr("For all files"), tr("Only for new"), tr("Don't generate")}, &O::WayOfGen);
    // idClicked comes only from the user's clicks. After a load, ShowOptions sets the dependent
    // box itself.
    connect(RadioButtons(generate), &QButtonGroup::idClicked, this,
            &OptionsDialog::NameGenerationChanged);
    grid->addWidget(generate, 0, 1);
    grid->addWidget(
        m_binder.Radio(group, "nameRuleGroup", tr("Name generation rules"), QString(),
                       {tr("Use first line of the text"), tr("Use Date/Time"), tr("Use mask")},
                       &O::GenVariants),
        0, 2);
    auto *form = new QFormLayout;
    // The %n in this hint stays as typed, because tr replaces it only when a count is passed.
    form->addRow(tr("Mask:"), m_binder.Text(group, "nameMaskEdit",
                                            tr("%n - increasing number\n%d - current date\n"
                                               "%t - current time\n%a - author's name\n"
                                               "%s - first line of the text\n"
                                               "%l - second line of the text"),
                                            &O::Mask));
    QSpinBox *lastNum =
        m_binder.Spin(group, "nameCounterEdit", tr("Current %n value"), &O::LastNum);
    form->addRow(tr("%n:"), lastNum);
    // Filled once from the caller's string and written straight back on each edit. Being unknown
    // to the binder, it is not refreshed by ShowAll, so a change made to the string elsewhere
    // would not appear here.
    auto *author = new QLineEdit(m_authorName, group);
    author->setObjectName(QStringLiteral("AuthorName"));
    SetControlHint(author, tr("Replaces %a in the mask while the program runs; it is not saved"));
    connect(author, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_authorName = text; });
    form->addRow(tr("Author's name (%a):"), author);
    grid->addLayout(form, 1, 0, 1, 3);
    grid->addWidget(m_binder.Check(group, "fastSaveBox", tr("Enable \"Fast Save\""),
                                   tr("If file name is available then start converting after "
                                      "'Choose path' button is pressed"),
                                   &O::FastSave),
                    2, 0, 1, 3);
    // Kept in a member because ShowOptions enables or disables it by WayOfGen. ShowOptions uses
    // the pointer without a check, so this page must be built before the first call, as the
    // constructor does.
    m_ultraFastSave = m_binder.Check(group, "ultraFastSaveBox",
                                     tr("Do not confirm file name if \"Fast Save\" enabled"),
                                     tr("You don't have to confirm file name if this option is "
                                        "activated"),
                                     &O::UltraFastSave);
    grid->addWidget(m_ultraFastSave, 3, 0, 1, 3);
    grid->setRowStretch(4, 1); // spare height below the controls, not between them
    return group;
}

} // namespace quillmar
