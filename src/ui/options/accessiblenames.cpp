// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quillmar {

namespace {

// The caption a form shows in front of `input`, when it is a button's.
QString FormCaptionOf(const QWidget *input) {
    const QWidget *parent = input->parentWidget();
    if (!parent)
        return QString();
    // Only buttons are looked for, since a text caption given to a form row becomes a QLabel with
    // the field as its buddy, which HasNamingLabel finds. A form that does not hold the input
    // returns null, and the search goes on.
    for (const QFormLayout *form : parent->findChildren<QFormLayout *>()) {
        if (const auto *button = qobject_cast<const QAbstractButton *>(
                form->labelForField(const_cast<QWidget *>(input))))
            return button->text();
    }
    return QString();
}

// Walks outwards, so the innermost group box wins. The window itself is still tested before the
// loop stops, and the result is empty when no group encloses the input.
QString GroupTitleOf(const QWidget *input) {
    for (const QWidget *parent = input->parentWidget(); parent; parent = parent->parentWidget()) {
        if (const auto *group = qobject_cast<const QGroupBox *>(parent))
            return group->title();
        if (parent->isWindow())
            break;
    }
    return QString();
}

} // namespace

bool IsInput(const QWidget *widget) {
    // A combo box's own line edit and the inner parts of other inputs belong
    // to the input around them.
    if (qobject_cast<const QComboBox *>(widget->parentWidget()) ||
        qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()))
        return false;
    return qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget);
}

// Searches from the top-level window, because the label may sit in a different container from its
// input.
bool HasNamingLabel(const QWidget *input) {
    const QWidget *window = input->window();
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(),
                       [input](const QLabel *label) { return label->buddy() == input; });
}

void NameUnlabelledInputs(QWidget &window) {
    for (QWidget *input : window.findChildren<QWidget *>()) {
        // findChildren also descends into dialogs parented to this window; comparing window()
        // leaves their inputs out. Names already set are kept, so a second call does not replace
        // them.
        if (input->window() != &window || !IsInput(input) || !input->accessibleName().isEmpty() ||
            HasNamingLabel(input))
            continue;
        QString name = FormCaptionOf(input);
        // A spin box behind a check box "Wrap at" takes that text, even inside a group "Lines";
        // without the check box it becomes "Lines". If neither exists, the name stays empty.
        if (name.isEmpty())
            name = GroupTitleOf(input);
        input->setAccessibleName(name);
    }
}

} // namespace quillmar
