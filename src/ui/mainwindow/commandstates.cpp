// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/commandstates.h"

#include <utility>

namespace quillmar {

namespace {

// Answers from one table which commands are on in each activity, and tracks the activity itself
// through scopes. CommandEnabledIn only reads the table and touches no action; ActivityScope
// writes the caller's variable and runs the callback after each write, so the callback already
// sees the new value. Nested scopes must end in reverse order, because each puts back the value it
// found.
struct CommandState {
    CommandId command;
    bool whileIdle;
    bool whileLoading;
    bool whileConverting;
};

// Reading, copying and looking things up stay; whatever edits the text,
// names the page, changes a setting or converts waits. Undo and Redo stay
// while a file loads: the preview's history is left as it was until the
// loaded text is in.
constexpr CommandState CommandStates[] = {
    {CommandId::NewFile, true, false, false},
    {CommandId::OpenFile, true, false, false},
    {CommandId::PasteFile, true, false, false},
    {CommandId::ChoosePath, true, false, false},
    {CommandId::GenerateFileName, true, false, false},
    {CommandId::Convert, true, false, false},
    {CommandId::Font, true, false, false},
    {CommandId::Options, true, false, false},
    {CommandId::Help, true, true, true},
    {CommandId::Exit, true, true, true},
    {CommandId::Cut, true, false, false},
    {CommandId::Copy, true, true, true},
    {CommandId::Paste, true, false, false},
    {CommandId::SelectAll, true, true, true},
    {CommandId::SaveToFile, true, false, false},
    {CommandId::Undo, true, true, false},
    {CommandId::Redo, true, true, false},
    {CommandId::Find, true, true, true},
    {CommandId::Replace, true, false, false},
    {CommandId::FindNext, true, true, true},
    {CommandId::PageView, true, true, true},
    {CommandId::RefreshPage, true, false, false},
    {CommandId::About, true, true, true},
    {CommandId::Statistics, true, true, true},
    {CommandId::Library, true, true, true},
    {CommandId::LibraryManager, true, true, true},
    {CommandId::LanguageEnglish, true, false, false},
    {CommandId::LanguageGerman, true, false, false},
    {CommandId::LanguageRussian, true, false, false},
    {CommandId::LanguageDutch, true, false, false},
    {CommandId::PopupNew, true, false, false},
    {CommandId::PopupOpen, true, false, false},
    {CommandId::PopupUndo, true, true, false},
    {CommandId::PopupRedo, true, true, false},
};

} // namespace

bool CommandEnabledIn(CommandId command, WindowActivity activity) {
    // The first row with the id decides, so a second row for the same command would have no
    // effect.
    for (const CommandState &state : CommandStates) {
        if (state.command != command)
            continue;
        switch (activity) {
        case WindowActivity::Idle:
            return state.whileIdle;
        case WindowActivity::Loading:
            return state.whileLoading;
        case WindowActivity::Converting:
            return state.whileConverting;
        }
    }
    return activity == WindowActivity::Idle;
}

ActivityScope::ActivityScope(WindowActivity &current, WindowActivity activity,
                             std::function<void()> apply)
    : m_current(current), m_before(current), m_apply(std::move(apply)) {
    // The earlier value was saved in the initializer list, before this write. A Loading scope
    // inside a Converting one therefore returns to Converting, not to Idle.
    m_current = activity;
    m_apply();
}

// Runs on early returns and exceptions too. The callback must not throw here, as destructors are
// noexcept by default, and the variable and whatever the callback uses must outlive the scope.
ActivityScope::~ActivityScope() {
    m_current = m_before;
    m_apply();
}

} // namespace quillmar
