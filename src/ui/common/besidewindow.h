// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace quillmar {

// Runs `work` on a thread of its own and calls `whileWaiting` (which lets the
// window repaint and take input) until it is done; an exception of `work`
// reaches the caller as if it had run here. `work` reads only what no one
// changes meanwhile: the caller's copies.
void RunBesideWindow(const std::function<void()> &work, const std::function<void()> &whileWaiting);

} // namespace quillmar
