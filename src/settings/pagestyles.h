// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/conversionoptions.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <cstddef>
#include <iterator>

// The registry of page styles: everything every user of a style reads about
// it (the settings schema, the command line and its usage text, the Options
// dialog). The engine finds each style's renderer by its number
// (engine/pagestylerenderers.h).
namespace quillmar {

struct PageStyleEntry {
    int number;          // the value stored as [Main] PageStyle
    const char *name;    // its name on the command line (--style NAME)
    const char *summary; // what the usage text says of it
    const char *label;   // its item in the Options dialog, in the dialog's context
};

// Every page style, numbered from 0 in this order; the first is the default
// and stands for a stored number that names none.
inline constexpr PageStyleEntry PageStyles[] = {
    {PageStyleClassic, "classic", "the traditional page",
     QT_TRANSLATE_NOOP("quillmar::OptionsDialog", "Classic")},
    {PageStyleModern, "modern", "valid, responsive HTML5",
     QT_TRANSLATE_NOOP("quillmar::OptionsDialog", "Modern")},
};
inline constexpr int PageStyleCount = static_cast<int>(std::size(PageStyles));

constexpr bool PageStylesNumberedInOrder() {
    for (int i = 0; i < PageStyleCount; ++i)
        if (PageStyles[i].number != i)
            return false;
    return true;
}
static_assert(PageStylesNumberedInOrder(), "a style's number is its place in the registry");

// The style of that command-line name (exact, lower case); null when none has it.
const PageStyleEntry *PageStyleNamed(QStringView name);

// The names joined for a message: "classic or modern", "a, b or c".
QString PageStyleNameList();

} // namespace quillmar
