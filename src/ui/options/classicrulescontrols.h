// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quillmar {

// The settings keys ("Section/Key") of the options that only the classic
// rules read: while the document analysis finds the structure, they change
// nothing on the page.
const QStringList &ClassicRulesKeys();

// Greys out the controls of a window that edit those keys (and the labels
// that name them) while `analysisInUse`, each with `why` as its hint;
// otherwise enables them with their own hints again.
void ShowClassicRulesControls(QWidget &window, bool analysisInUse, const QString &why);

} // namespace quillmar
