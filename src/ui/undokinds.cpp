// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/undokinds.h"

#include <QCoreApplication>

namespace quillmar {

namespace {

// Names the undo kinds for the captions and tracks which kind each step of the history has. Steps
// before m_done can be undone, those from it on can be redone.
struct TUndoNames {
    Q_DECLARE_TR_FUNCTIONS(TUndoNames)
};

} // namespace

QString UndoActionName(TUndoKind kind) {
    switch (kind) {
    case TUndoKind::Typing:
        return TUndoNames::tr("typing");
    case TUndoKind::Delete:
        return TUndoNames::tr("delete");
    case TUndoKind::DragDrop:
        return TUndoNames::tr("drag and drop");
    case TUndoKind::Cut:
        return TUndoNames::tr("cut");
    case TUndoKind::Paste:
        return TUndoNames::tr("paste");
    case TUndoKind::None:
        break;
    }
    return QString();
}

void TUndoKindTracker::StepAdded() {
    // A new edit ends the redo branch: with three steps recorded and one undone, the list is cut
    // to 2 before the new kind makes it 3 again.
    m_steps.resize(m_done);
    m_steps.append(m_pending);
    ++m_done;
}

void TUndoKindTracker::Undone() {
    if (m_done > 0)
        --m_done;
}

void TUndoKindTracker::Redone() {
    if (m_done < m_steps.size())
        ++m_done;
}

void TUndoKindTracker::Reset() {
    m_steps.clear();
    m_done = 0;
}

TUndoKind TUndoKindTracker::UndoKind() const {
    // The step just before m_done is the next to be undone; RedoKind reads the one at it.
    return m_done > 0 ? m_steps[m_done - 1] : TUndoKind::None;
}

TUndoKind TUndoKindTracker::RedoKind() const {
    return m_done < m_steps.size() ? m_steps[m_done] : TUndoKind::None;
}

} // namespace quillmar
