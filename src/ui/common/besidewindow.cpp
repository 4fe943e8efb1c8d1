// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/besidewindow.h"

#include <chrono>
#include <future>

namespace quillmar {

void RunBesideWindow(const std::function<void()> &work, const std::function<void()> &whileWaiting) {
    using namespace std::chrono_literals;
    std::future<void> done = std::async(std::launch::async, work);
    while (done.wait_for(10ms) != std::future_status::ready)
        whileWaiting();
    done.get(); // rethrows what `work` threw
}

} // namespace quillmar
