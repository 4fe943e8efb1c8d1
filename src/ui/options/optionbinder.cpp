// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/optionbinder.h"

#include "settings/conversionoptions.h"
#include "settings/settingsschema.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quillmar {

namespace {

// The settings key a control edits; every bound field must have one, and the
// control carries its name ("Section/Key") for whoever inspects the dialog.
const SettingKey &BindKey(QWidget *control, const SettingField &field) {
    // The object name must be set before this call, since the fatal message prints it. qFatal ends
    // the program, so the key is not null below.
    const SettingKey *key = FindSetting(field);
    if (!key)
        qFatal("Options dialog control %s edits a field without a settings key",
               qPrintable(control->objectName()));
    control->setProperty(SettingKeyProperty,
                         QLatin1String(key->Section) + u'/' + QLatin1String(key->Key));
    return *key;
}

// A control that offers `items` choices for the key's range of -1..items-1.
void RequireItemCount(const SettingKey &key, qsizetype items) {
    // Item numbers start at 0, so three items pass only when the key's Max is 2.
    if (key.Range.Max != items - 1)
        qFatal("[%s] %s offers %d items", key.Section, key.Key, int(items));
}

} // namespace

void SetControlHint(QWidget *widget, const QString &hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

// The connection and the show function both capture the binder, so it must outlive the signals of
// its controls. When ShowAll changes the box, toggled writes the same value back, which does no
// harm. The other editors follow this pattern.
QCheckBox *OptionBinder::Check(QWidget *parent, const char *name, const QString &text,
                               const QString &hint, bool ConversionOptions::*field) {
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    BindKey(box, field);
    SetControlHint(box, hint);
    QObject::connect(box, &QCheckBox::toggled, box,
                     [this, field](bool on) { m_options.*field = on; });
    Add([this, box, field] { box->setChecked(m_options.*field); });
    return box;
}

QSpinBox *OptionBinder::Spin(QWidget *parent, const char *name, const QString &hint,
                             int ConversionOptions::*field) {
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    const IntRange &range = BindKey(box, field).Range;
    // The range is set before the signal is connected. A new box holds 0, and a minimum above that
    // would move it and overwrite the field.
    box->setRange(range.Min, range.Max);
    SetControlHint(box, hint);
    QObject::connect(box, &QSpinBox::valueChanged, box,
                     [this, field](int value) { m_options.*field = value; });
    // The file may hold a value outside the box's range; the box shows it
    // clamped and leaves the field alone until the user changes it.
    Add([this, box, field] {
        // Without the blocker, a field of 50 in a box limited to 10 would be shown as 10 and
        // written back as 10.
        const QSignalBlocker quiet(box);
        box->setValue(m_options.*field);
    });
    return box;
}

QLineEdit *OptionBinder::Text(QWidget *parent, const char *name, const QString &hint,
                              QString ConversionOptions::*field) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    BindKey(box, field);
    SetControlHint(box, hint);
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [this, field](const QString &text) { m_options.*field = text; });
    Add([this, box, field] { box->setText(m_options.*field); });
    return box;
}

// Makes one button per item, with the item's index as its id, so ids and field values are the same
// numbers. The group box owns the buttons, the layout and the button group, and RadioButtons
// relies on that parentage.
template <class Field>
QGroupBox *OptionBinder::Radio(QWidget *parent, const char *name, const QString &title,
                               const QString &hint, const QStringList &items,
                               Field ConversionOptions::*field) {
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    RequireItemCount(BindKey(group, field), items.size());
    SetControlHint(group, hint);
    auto *buttons = new QButtonGroup(group);
    buttons->setObjectName(QLatin1String(name) + QLatin1String("Buttons"));
    auto *layout = new QVBoxLayout(group);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], group);
        button->setObjectName(QLatin1String(name) + QLatin1String("Item") + QString::number(i));
        buttons->addButton(button, i);
        layout->addWidget(button);
    }
    // Moving from item 0 to item 2 reports 0 as off and 2 as on. Storing only the "on" report
    // gives 2 whichever comes first.
    QObject::connect(buttons, &QButtonGroup::idToggled, group, [this, field](int id, bool on) {
        if (on)
            m_options.*field = static_cast<Field>(id);
    });
    Add([this, buttons, field] {
        // No button has the id -1 or one past the last item, so both give null and fall through to
        // the unchecked state.
        if (QAbstractButton *button = buttons->button(static_cast<int>(m_options.*field))) {
            button->setChecked(true);
            return;
        }
        // No item: every button unchecked, which an exclusive group refuses.
        buttons->setExclusive(false);
        for (QAbstractButton *button : buttons->buttons())
            button->setChecked(false);
        buttons->setExclusive(true);
        // A number outside the items, such as 7 with three buttons, is replaced by -1, so the
        // field agrees with the empty group. The unchecking above reported only "off" and left the
        // field alone.
        m_options.*field = static_cast<Field>(-1);
    });
    return group;
}

template <class Field>
QComboBox *OptionBinder::List(QWidget *parent, const char *name, const QStringList &items,
                              Field ConversionOptions::*field) {
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    RequireItemCount(BindKey(list, field), items.size());
    // The items go in before the signal is connected, because filling an empty combo box selects
    // row 0 and would write 0 to the field.
    list->addItems(items);
    QObject::connect(list, &QComboBox::currentIndexChanged, list,
                     [this, field](int index) { m_options.*field = static_cast<Field>(index); });
    Add([this, list, field] { list->setCurrentIndex(static_cast<int>(m_options.*field)); });
    return list;
}

// The template bodies are defined in this source file, so other sources can link only to the
// instantiations listed here. A field of a new type needs its own line.
template QGroupBox *OptionBinder::Radio(QWidget *, const char *, const QString &, const QString &,
                                        const QStringList &, int ConversionOptions::*);
template QGroupBox *OptionBinder::Radio(QWidget *, const char *, const QString &, const QString &,
                                        const QStringList &, OutputTarget ConversionOptions::*);
template QComboBox *OptionBinder::List(QWidget *, const char *, const QStringList &,
                                       int ConversionOptions::*);
template QComboBox *OptionBinder::List(QWidget *, const char *, const QStringList &,
                                       ColumnSeparator ConversionOptions::*);

// Controls keep their initial look until this runs, so call it once they are made as well as after
// a reload. The functions run in the order they were added and hold plain pointers, so the
// controls must still exist.
void OptionBinder::ShowAll() const {
    for (const auto &show : m_shows)
        show();
}

// The empty name matches any button group, and looking at direct children only keeps out one
// belonging to a nested group box. A box without a button group gives null.
QButtonGroup *RadioButtons(QGroupBox *group) {
    return group->findChild<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace quillmar
