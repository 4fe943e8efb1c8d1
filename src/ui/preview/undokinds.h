// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace quillmar {

// The kinds of edit the preview names in its Undo and Redo captions.
enum class UndoStepKind { None = 0, Typing = 1, Delete = 2, DragDrop = 3, Cut = 4, Paste = 5 };

// "typing", "delete", "drag and drop", "cut", "paste"; empty for None.
QString UndoActionName(UndoStepKind kind);

// Follows the kind of every step of an editor's undo history. The editor says
// which kind of edit it is about to make, reports each new undo step, and
// reports its own undo and redo; the tracker then knows what undo would revert
// and what redo would repeat.
class UndoKindTracker {
public:
    void SetPendingKind(UndoStepKind kind) { m_pending = kind; }
    UndoStepKind PendingKind() const { return m_pending; }

    // A new step was recorded: the redo steps are gone.
    void StepAdded();
    void Undone();
    void Redone();
    // The editor's history was cleared.
    void Reset();

    UndoStepKind UndoKind() const;
    UndoStepKind RedoKind() const;

private:
    QList<UndoStepKind> m_steps;
    int m_done = 0; // steps before this index can be undone
    UndoStepKind m_pending = UndoStepKind::None;
};

// Sets the pending kind for the length of one edit and restores it afterwards.
class PendingUndoKind {
public:
    PendingUndoKind(UndoKindTracker &tracker, UndoStepKind kind)
        : m_tracker(tracker), m_previous(tracker.PendingKind()) {
        m_tracker.SetPendingKind(kind);
    }
    ~PendingUndoKind() { m_tracker.SetPendingKind(m_previous); }
    PendingUndoKind(const PendingUndoKind &) = delete;
    PendingUndoKind &operator=(const PendingUndoKind &) = delete;

private:
    UndoKindTracker &m_tracker;
    UndoStepKind m_previous;
};

} // namespace quillmar
