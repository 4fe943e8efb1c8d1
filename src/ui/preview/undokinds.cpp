// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview/undokinds.h"

#include <QCoreApplication>

namespace quillmar {

namespace {

// Holds the translated names of the undo kinds and the bookkeeping behind them. The kinds of the
// steps form one list, and m_done splits it into steps to undo and steps to redo.
struct UndoNames {
    Q_DECLARE_TR_FUNCTIONS(UndoNames)
};

} // namespace

QString UndoActionName(UndoStepKind kind) {
    switch (kind) {
    case UndoStepKind::Typing:
        return UndoNames::tr("typing");
    case UndoStepKind::Delete:
        return UndoNames::tr("delete");
    case UndoStepKind::DragDrop:
        return UndoNames::tr("drag and drop");
    case UndoStepKind::Cut:
        return UndoNames::tr("cut");
    case UndoStepKind::Paste:
        return UndoNames::tr("paste");
    case UndoStepKind::None:
        break;
    }
    return QString();
}

void UndoKindTracker::StepAdded() {
    // Cuts the redo kinds off before the new one goes in: with typing, cut, paste and two of them
    // undone, a delete leaves typing, delete and m_done at 2.
    m_steps.resize(m_done);
    m_steps.append(m_pending);
    ++m_done;
}

void UndoKindTracker::Undone() {
    if (m_done > 0)
        --m_done;
}

void UndoKindTracker::Redone() {
    if (m_done < m_steps.size())
        ++m_done;
}

void UndoKindTracker::Reset() {
    m_steps.clear();
    m_done = 0;
}

UndoStepKind UndoKindTracker::UndoKind() const {
    return m_done > 0 ? m_steps[m_done - 1] : UndoStepKind::None;
}

UndoStepKind UndoKindTracker::RedoKind() const {
    return m_done < m_steps.size() ? m_steps[m_done] : UndoStepKind::None;
}

} // namespace quillmar
