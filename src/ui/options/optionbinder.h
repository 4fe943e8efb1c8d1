// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace quillmar {

struct ConversionOptions;

// The property naming the settings key ("Section/Key") a bound control edits.
inline constexpr char SettingKeyProperty[] = "settingKey";

// Makes the Options dialog's plain field editors: each control writes its
// field the moment the user changes it, and ShowAll() puts every field back
// into its control after the options were loaded again. Each field must have
// its key in the settings schema, whose range sets a spin box's bounds and the
// number of items a radio group or a list offers.
class OptionBinder {
public:
    explicit OptionBinder(ConversionOptions &options) : m_options(options) {}

    QCheckBox *Check(QWidget *parent, const char *name, const QString &text, const QString &hint,
                     bool ConversionOptions::*field);
    // A spin box over the key's range.
    QSpinBox *Spin(QWidget *parent, const char *name, const QString &hint,
                   int ConversionOptions::*field);
    QLineEdit *Text(QWidget *parent, const char *name, const QString &hint,
                    QString ConversionOptions::*field);
    // A titled group of radio buttons, one per item; -1 checks none. The field
    // is a number or a choice stored as its number (int, OutputTarget).
    template <class Field>
    QGroupBox *Radio(QWidget *parent, const char *name, const QString &title, const QString &hint,
                     const QStringList &items, Field ConversionOptions::*field);
    // A drop-down list; -1 shows no item (int, ColumnSeparator).
    template <class Field>
    QComboBox *List(QWidget *parent, const char *name, const QStringList &items,
                    Field ConversionOptions::*field);
    // Any other control: `show` puts its field into it.
    void Add(std::function<void()> show) { m_shows.push_back(std::move(show)); }

    void ShowAll() const;

private:
    ConversionOptions &m_options;
    std::vector<std::function<void()>> m_shows;
};

// The radio buttons of a group made by OptionBinder::Radio, ids = item index.
QButtonGroup *RadioButtons(QGroupBox *group);

void SetControlHint(QWidget *widget, const QString &hint);

} // namespace quillmar
