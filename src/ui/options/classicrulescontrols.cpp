// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/classicrulescontrols.h"

#include "ui/options/optionbinder.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace quillmar {

namespace {

// Where a control keeps its own hint while it shows why it is off, and the
// reason it shows.
constexpr char OwnHintProperty[] = "ownHint";
constexpr char ShownReasonProperty[] = "shownReason";

void ShowControl(QWidget &control, bool analysisInUse, const QString &why) {
    // A hint that is not the reason last shown is the control's own (perhaps
    // just translated anew): kept for when the control is on again. A control
    // without a hint of its own still shows the reason as it was said before
    // a switch of the language, which is no hint of its own.
    if (control.toolTip() != control.property(ShownReasonProperty).toString())
        control.setProperty(OwnHintProperty, control.toolTip());
    control.setEnabled(!analysisInUse);
    SetControlHint(&control, analysisInUse ? why : control.property(OwnHintProperty).toString());
    control.setProperty(ShownReasonProperty, analysisInUse ? why : QString());
}

} // namespace

const QStringList &ClassicRulesKeys() {
    static const QStringList keys{
        // Main: the line rules' paragraph and line handling, and the page style
        // (the analysis writes a modern page).
        QStringLiteral("Main/Delete-"),
        QStringLiteral("Main/AutoPar"),
        QStringLiteral("Main/UseBR"),
        QStringLiteral("Main/Linefeeds"),
        QStringLiteral("Main/EmtyLineAsLineFeed"),
        QStringLiteral("Main/CompressHTML"),
        QStringLiteral("Main/PageStyle"),
        // Headings and epigraphs, found by the analysis itself.
        QStringLiteral("Title/AutoTit"),
        QStringLiteral("Title/Maxlength"),
        QStringLiteral("Title/ByLength"),
        QStringLiteral("Title/MinSpace"),
        QStringLiteral("Title/Propis"),
        QStringLiteral("Title/EmpStr"),
        QStringLiteral("Title/ByString"),
        QStringLiteral("Title/TitStr"),
        QStringLiteral("Title/FirstNum"),
        QStringLiteral("Title/ConvertToUpperCase"),
        QStringLiteral("Title/AutoEp"),
        QStringLiteral("Title/MinEpSpace"),
        // Lists, tables and rules, found by the analysis itself.
        QStringLiteral("Main/ProcessLists"),
        QStringLiteral("Title/UL"),
        QStringLiteral("Main/FirstList"),
        QStringLiteral("Title/ProcessTables"),
        QStringLiteral("Title/TabStr"),
        QStringLiteral("Title/SepType"),
        QStringLiteral("Title/HeadType"),
        QStringLiteral("Main/ProcessHR"),
        QStringLiteral("Title/HR"),
        QStringLiteral("Main/FirstHR"),
    };
    return keys;
}

void ShowClassicRulesControls(QWidget &window, bool analysisInUse, const QString &why) {
    const QStringList &keys = ClassicRulesKeys();
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (keys.contains(control->property(SettingKeyProperty).toString()))
            ShowControl(*control, analysisInUse, why);
    }
    // A label follows the control it names.
    for (QLabel *label : window.findChildren<QLabel *>()) {
        const QWidget *named = label->buddy();
        if (named && keys.contains(named->property(SettingKeyProperty).toString()))
            label->setEnabled(!analysisInUse);
    }
}

} // namespace quillmar
