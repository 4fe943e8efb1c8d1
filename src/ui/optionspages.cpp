// SPDX-License-Identifier: GPL-3.0-or-later
// The pages "Main", "CSS", "Headings" and "Paths and names" of TForm2.

#include "ui/optionsdialog.h"

#include "settings/documentlanguage.h"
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

// Builds four pages of the options dialog and ties their controls to the fields of
// TConversionOptions. Most controls come from m_binder, which is given a parent, an object name
// and a pointer to the option's member; the CSS editor, the color buttons and the author's name
// are connected by hand. Each page function returns a widget without a parent, so its caller has
// to place it somewhere that owns it, while the group functions hang their box on the page they
// are given. Building also sets m_autoPar, m_cssEditor and m_ultraFastSave, so code that uses
// these needs the pages built first.
QGroupBox *MakeGroup(QWidget *parent, const char *name, const QString &title) {
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    return group;
}

// The parent owns the button, and the click is left for the caller to connect. The name only
// identifies the widget: Button1 reaches Button1Click through an explicit connect, not through its
// name.
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text,
                        const QString &hint) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default, so Enter pressed in the dialog could trigger one
    // of them, for example open a color or file choice, instead of the dialog's own default
    // button.
    button->setAutoDefault(false);
    SetControlHint(button, hint);
    return button;
}

// A label with its hint in front of an input.
void AddInputRow(QFormLayout *form, const QString &label, const QString &labelHint,
                 QWidget *input) {
    // The caption takes its parent from the input, so the input must already be a child of the box
    // that holds the form. The caption's hint is separate from the one the input was created with.
    auto *caption = new QLabel(label, input->parentWidget());
    SetControlHint(caption, labelHint);
    // The buddy receives the focus when a label text, translated ones included, carries an &
    // shortcut.
    caption->setBuddy(input);
    form->addRow(caption, input);
}

// Accepts the spin box as m_binder.Spin() returns it, already bound and with a parent, which
// AddInputRow relies on.
void AddSpinRow(QFormLayout *form, const QString &label, const QString &labelHint, QSpinBox *box) {
    AddInputRow(form, label, labelHint, box);
}

} // namespace

// The grid has two columns. The converting options fill rows 0 and 1 on the left, beside the
// alignment choice in row 0 and the sizes in row 1, so a further box on the right needs a larger
// row span on the left.
QWidget *TForm2::BuildMainPage() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto *grid = new QGridLayout(page);
    grid->addWidget(BuildConvertingGroup(page), 0, 0, 2, 1);
    grid->addWidget(m_binder.Radio(page, "RadioGroup1", tr("Text align"),
                                   tr("Select the way text will be aligned"),
                                   {tr("Left"), tr("Center"), tr("Right")},
                                   &TConversionOptions::TextAlign),
                    0, 1);
    grid->addWidget(BuildSizesGroup(page), 1, 1);
    QGroupBox *signature = MakeGroup(page, "GroupBox4", tr("Signature"));
    auto *signatureLayout = new QVBoxLayout(signature);
    signatureLayout->addWidget(m_binder.Check(signature, "CheckBox7",
                                              tr("Insert signature in the end of the text"),
                                              QString(), &TConversionOptions::SignText));
    signatureLayout->addWidget(
        m_binder.Text(signature, "Edit3", QString(), &TConversionOptions::Signature));
    // Row 2 lies below the two rows taken by the converting options, and the span of two columns
    // gives the signature the full width of the page.
    grid->addWidget(signature, 2, 0, 1, 2);
    return page;
}

QGroupBox *TForm2::BuildConvertingGroup(QWidget *page) {
    QGroupBox *group = MakeGroup(page, "GroupBox1", tr("Converting options"));
    auto *layout = new QVBoxLayout(group);
    using O = TConversionOptions;
    layout->addWidget(
        m_binder.Check(group, "CheckBox1", tr("Process links"), QString(), &O::ConvertLinks));
    layout->addWidget(m_binder.Check(group, "CheckBox2", tr("Delete hyphens"),
                                     tr("Delete '-' in the end of the string"), &O::DeleteHyphens));
    // Kept in a member because the form needs this box again after the page is built; the other
    // check boxes of this group are reached only through the binder.
    m_autoPar =
        m_binder.Check(group, "CheckBox3", tr("Autodetect paragraphs"), QString(), &O::AutoPar);
    // clicked() comes from the user's action and not from setChecked(), so filling the box from
    // the options does not run the handler. With toggled() it would run on such a refresh as well.
    connect(m_autoPar, &QCheckBox::clicked, this, &TForm2::CheckBox3Click);
    layout->addWidget(m_autoPar);
    layout->addWidget(
        m_binder.Check(group, "CheckBox6", tr("Use <br> against <p>"), QString(), &O::UseBR));
    layout->addWidget(m_binder.Check(
        group, "CheckBox25", tr("Retain original linefeeds"),
        tr("This option enables Quillmar to add <br> to the end of each line"), &O::Linefeeds));
    layout->addWidget(m_binder.Check(group, "CheckBox30", tr("Treat empty line as linefeed"),
                                     tr("Quillmar will replace empty lines with <br>"),
                                     &O::EmtyLineAsLineFeed));
    layout->addWidget(m_binder.Check(group, "CheckBox18", tr("Compress html"),
                                     tr("Enables special html compression function"),
                                     &O::CompressHTML));
    layout->addWidget(m_binder.Check(group, "CheckBox12", tr("Run browser to view results"),
                                     QString(), &O::ViewResults));
    layout->addWidget(
        m_binder.Check(group, "CheckBox13", tr("Exit when done"), QString(), &O::ExitWhenDone));
    return group;
}

// Mixes two kinds of control: the spin boxes are bound to their options by m_binder, while the
// color buttons hold no value and leave both the choice and the storing to ChooseColor.
QGroupBox *TForm2::BuildSizesGroup(QWidget *page) {
    QGroupBox *group = MakeGroup(page, "GroupBox3", tr("Sizes and colors"));
    auto *form = new QFormLayout(group);
    AddSpinRow(form, tr("Font size"),
               tr("Select font size. This option applies only resulting html"),
               m_binder.Spin(group, "Edit1", tr("Select font size (1..7)"),
                             &TConversionOptions::FontSize));
    AddSpinRow(
        form, tr("Text width"), tr("Select text width"),
        m_binder.Spin(group, "Edit2", tr("Choose text width"), &TConversionOptions::TableWidth));
    QPushButton *background = MakeButton(group, "Button4", tr("Background color"), QString());
    QPushButton *link =
        MakeButton(group, "Button5", tr("Link color"), tr("Click to change link color"));
    QPushButton *visited =
        MakeButton(group, "Button6", tr("Visited link color"), tr("Click to change"));
    // The member pointer tells ChooseColor which option to work on, so one method serves all three
    // buttons. The dialog is the context object of each connection, which therefore ends with the
    // dialog and never calls into a destroyed one.
    connect(background, &QPushButton::clicked, this,
            [this] { ChooseColor(&TConversionOptions::BackColor, true); });
    connect(link, &QPushButton::clicked, this,
            [this] { ChooseColor(&TConversionOptions::VColor, false); });
    connect(visited, &QPushButton::clicked, this,
            [this] { ChooseColor(&TConversionOptions::VLColor, false); });
    // A row with a single widget spans both the label and the field column. The order in this list
    // is the order on screen.
    for (QPushButton *button : {background, link, visited})
        form->addRow(button);
    return group;
}

// The editor's text and Options.CSSText are kept in step by two lambdas: one stores the text after
// an edit, the other, handed to the binder, fills the editor from the options.
QWidget *TForm2::BuildCssPage() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    QGroupBox *editorGroup = MakeGroup(page, "GroupBox5", tr("CSS Editor"));
    m_cssEditor = new QPlainTextEdit(editorGroup);
    m_cssEditor->setObjectName(QStringLiteral("RichEdit1"));
    // Without wrapping, each line on screen is one line of the style sheet, which is also one
    // entry of CSSText.
    m_cssEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_cssEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_cssEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Runs on each change, so the options hold the edited text without a separate step to collect
    // it. Two lines such as "a {" and "}" become two list entries; an emptied editor gives a list
    // with one empty string, not an empty list.
    connect(m_cssEditor, &QPlainTextEdit::textChanged, this,
            [this] { m_app.Options.CSSText = m_cssEditor->toPlainText().split(u'\n'); });
    // join() reverses the split above, so lines survive the round trip, blank ones included.
    m_binder.Add([this] {
        // setPlainText() emits textChanged(), which would write the text straight back into
        // CSSText while it is being shown. The blocker silences the editor only until the lambda
        // returns, so later typing is stored again.
        const QSignalBlocker quiet(m_cssEditor);
        m_cssEditor->setPlainText(m_app.Options.CSSText.join(u'\n'));
    });
    QPushButton *defaultCss =
        MakeButton(editorGroup, "Button1", tr("default.css"), tr("Load default.css"));
    QPushButton *load = MakeButton(editorGroup, "Button2", tr("Load"), tr("Load css file"));
    QPushButton *save = MakeButton(editorGroup, "Button3", tr("Save"), tr("Save css file"));
    connect(defaultCss, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(load, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(save, &QPushButton::clicked, this, &TForm2::Button3Click);
    auto *editorLayout = new QGridLayout(editorGroup);
    editorLayout->addWidget(m_cssEditor, 0, 0, 4, 1);
    editorLayout->addWidget(defaultCss, 0, 1);
    editorLayout->addWidget(load, 1, 1);
    editorLayout->addWidget(save, 2, 1);

    QGroupBox *external = MakeGroup(page, "GroupBox6", tr("External css"));
    auto *externalLayout = new QVBoxLayout(external);
    externalLayout->addWidget(m_binder.Check(external, "CheckBox8", tr("Use only external css"),
                                             tr("Check this if you want to use external css"),
                                             &TConversionOptions::LoadCSS));
    externalLayout->addWidget(
        m_binder.Text(external, "Edit4", tr("External css path"), &TConversionOptions::CSSName));

    auto *layout = new QVBoxLayout(page);
    // Only the editor has a stretch factor, so it takes the spare height, while the two boxes
    // below keep the height they need.
    layout->addWidget(editorGroup, 1);
    layout->addWidget(external);
    layout->addWidget(BuildPageStyleGroup(page));
    return page;
}

// The list and the language box are made by the binder and then put behind captions with
// AddInputRow, which finds the captions' parent through them.
QGroupBox *TForm2::BuildPageStyleGroup(QWidget *page) {
    QGroupBox *group = MakeGroup(page, "PageStyleGroup", tr("Page style"));
    auto *form = new QFormLayout(group);
    QComboBox *style = m_binder.List(group, "PageStyleList", {tr("Classic"), tr("Modern")},
                                     &TConversionOptions::PageStyle);
    AddInputRow(form, tr("Style of the pages"), QString(), style);
    auto *explanation =
        new QLabel(tr("Modern: valid HTML5 that reads well on phones, follows the reader's dark "
                      "mode and prints cleanly."),
                   group);
    explanation->setObjectName(QStringLiteral("PageStyleExplanation"));
    // Lets the sentence break over several lines; on a single line it would set the minimum width
    // of the whole page.
    explanation->setWordWrap(true);
    form->addRow(explanation);
    // The placeholder set below is not part of the box's text. With "de" shown as the system's
    // language, text() is still empty, so showing it does not turn it into a chosen language.
    QLineEdit *language =
        m_binder.Text(group, "DocumentLanguageEdit", tr("A language tag such as en, de or pt-BR"),
                      &TConversionOptions::DocumentLanguage);
    // An empty box stands for the system's language, which it shows.
    language->setPlaceholderText(SystemDocumentLanguage());
    AddInputRow(form, tr("Language of the documents"), QString(), language);
    return group;
}

QWidget *TForm2::BuildHeadingsPage() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    QGroupBox *epigraphs = MakeGroup(page, "GroupBox9", tr("Epigraphs detection"));
    auto *epigraphLayout = new QFormLayout(epigraphs);
    epigraphLayout->addRow(m_binder.Check(epigraphs, "CheckBox4", tr("Autodetect epigraphs"),
                                          QString(), &TConversionOptions::AutoEp));
    AddSpinRow(epigraphLayout, tr("Minimum spaces in the beginning of epigraph"), QString(),
               m_binder.Spin(epigraphs, "Edit7", QString(), &TConversionOptions::MinEpSpace));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(BuildHeadingsGroup(page));
    layout->addWidget(epigraphs);
    // Takes the spare height at the bottom, so both groups stay together at the top instead of
    // being stretched.
    layout->addStretch(1);
    return page;
}

QGroupBox *TForm2::BuildHeadingsGroup(QWidget *page) {
    using O = TConversionOptions;
    QGroupBox *group = MakeGroup(page, "GroupBox7", tr("Headings detection"));
    auto *form = new QFormLayout(group);
    form->addRow(
        m_binder.Check(group, "CheckBox5", tr("Autodetect headings"), QString(), &O::AutoTit));
    AddSpinRow(form, tr("Maximum heading length"), QString(),
               m_binder.Spin(group, "Edit6", QString(), &O::Maxlength));
    // A box within the box: its controls have bySpaces as their parent and a form of their own,
    // and the whole box then becomes one row of the outer form.
    QGroupBox *bySpaces = MakeGroup(group, "GroupBox8", tr("Autodetect by spaces"));
    auto *spacesForm = new QFormLayout(bySpaces);
    spacesForm->addRow(m_binder.Check(bySpaces, "CheckBox14",
                                      tr("Detect headings using spaces in the beginning"),
                                      QString(), &O::ByLength));
    AddSpinRow(spacesForm, tr("Minimum spaces in the beginning of heading"), QString(),
               m_binder.Spin(bySpaces, "Edit5", QString(), &O::MinSpace));
    form->addRow(bySpaces);
    form->addRow(m_binder.Check(group, "CheckBox9",
                                tr("Heading contains only UPPERCASE characters"), QString(),
                                &O::Propis));
    form->addRow(m_binder.Check(group, "CheckBox10", tr("Empty lines before and after heading"),
                                QString(), &O::EmpStr));
    // The check box stands in the label column and the text it refers to in the field column, so
    // the two read as one line: "Heading starts with:" and the string.
    form->addRow(
        m_binder.Check(group, "CheckBox22", tr("Heading starts with:"), QString(), &O::ByString),
        m_binder.Text(group, "Edit10", QString(), &O::TitStr));
    form->addRow(m_binder.Check(group, "CheckBox11", tr("First character in heading is number"),
                                QString(), &O::FirstNum));
    form->addRow(m_binder.Check(group, "CheckBox23", tr("Confirm headings"),
                                tr("If checked the program will show you Headings confirmation "
                                   "dialog"),
                                &O::ConfirmHeading));
    form->addRow(m_binder.Check(group, "CheckBox28", tr("Convert headings to upper case"),
                                tr("Enable this to make all found headings to upper case"),
                                &O::ConvertToUpperCase));
    return group;
}

QWidget *TForm2::BuildPathsPage() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet4"));
    QGroupBox *paths = MakeGroup(page, "GroupBox10", tr("Paths"));
    auto *pathsLayout = new QVBoxLayout(paths);
    pathsLayout->addWidget(m_binder.Check(paths, "CheckBox15", tr("Save paths"), QString(),
                                          &TConversionOptions::SavePaths));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(paths);
    // The names group gets the spare height of the page and passes it on to the empty row at the
    // end of its own grid.
    layout->addWidget(BuildNamesGroup(page), 1);
    return page;
}

// The grid has three columns, one for each radio group in row 0. The rows below span all three, so
// a fourth radio group would mean widening those spans too.
QGroupBox *TForm2::BuildNamesGroup(QWidget *page) {
    using O = TConversionOptions;
    QGroupBox *group = MakeGroup(page, "GroupBox11", tr("Names"));
    auto *grid = new QGridLayout(group);
    grid->addWidget(m_binder.Radio(group, "RadioGroup2", tr("Extensions"), QString(),
                                   {tr("Add .html"), tr("Change to .html")}, &O::Ext),
                    0, 0);
    QGroupBox *generate = m_binder.Radio(
        group, "RadioGroup3", tr("Generate names"), QString(),
        {tr("For all files"), tr("Only for new"), tr("Don't generate")}, &O::WayOfGen);
    // Radio() returns the surrounding box, so RadioButtons() is needed to get at its button group.
    // idClicked() follows clicks, not setChecked(), so showing the stored choice does not call the
    // handler.
    connect(RadioButtons(generate), &QButtonGroup::idClicked, this, &TForm2::RadioGroup3Click);
    grid->addWidget(generate, 0, 1);
    grid->addWidget(
        m_binder.Radio(group, "RadioGroup4", tr("Name generation rules"), QString(),
                       {tr("Use first line of the text"), tr("Use Date/Time"), tr("Use mask")},
                       &O::GenVariants),
        0, 2);
    // Created without a parent: addLayout() below makes it part of the grid, and only then do the
    // labels that addRow() creates from plain strings get the group as their parent.
    auto *form = new QFormLayout;
    // tr() replaces %n only when it is given a count. None is passed here, so the placeholder
    // reaches the user as written; adding a count argument would put a number in its place.
    form->addRow(tr("Mask:"), m_binder.Text(group, "Edit8",
                                            tr("%n - increasing number\n%d - current date\n"
                                               "%t - current time\n%a - author's name\n"
                                               "%s - first line of the text\n"
                                               "%l - second line of the text"),
                                            &O::Mask));
    QSpinBox *lastNum = m_binder.Spin(group, "Edit9", tr("Current %n value"), &O::LastNum);
    form->addRow(tr("%n:"), lastNum);
    // The name belongs to the dialog and not to TConversionOptions, so the binder has no part in
    // it. The box starts with the current m_authorName, and since that happens before the
    // connection is made, it triggers no write.
    auto *author = new QLineEdit(m_authorName, group);
    author->setObjectName(QStringLiteral("AuthorName"));
    SetControlHint(author, tr("Replaces %a in the mask while the program runs; it is not saved"));
    connect(author, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_authorName = text; });
    form->addRow(tr("Author's name (%a):"), author);
    grid->addLayout(form, 1, 0, 1, 3);
    grid->addWidget(m_binder.Check(group, "CheckBox16", tr("Enable \"Fast Save\""),
                                   tr("If file name is available then start converting after "
                                      "'Choose path' button is pressed"),
                                   &O::FastSave),
                    2, 0, 1, 3);
    // Kept in a member, like m_autoPar, so that the form can reach the box after the page is
    // built.
    m_ultraFastSave =
        m_binder.Check(group, "CheckBox17", tr("Do not confirm file name if \"Fast Save\" enabled"),
                       tr("You don't have to confirm file name if this option is "
                          "activated"),
                       &O::UltraFastSave);
    grid->addWidget(m_ultraFastSave, 3, 0, 1, 3);
    grid->setRowStretch(4, 1); // spare height below the controls, not between them
    return group;
}

} // namespace quillmar
