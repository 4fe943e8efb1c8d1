// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace quillmar {

// Hands `url` to the desktop's opener (xdg-open) and calls `ended` once it is
// over: false when it could not start or ended with an error ("no method
// available", a broken default). Without xdg-open, Qt's own hand-over is used.
// Returns false when nothing could be started at all; `ended` is then not
// called. The opener is never stopped by the program's end: the browser it
// starts stays.
bool OpenWithDesktopOpener(const QUrl &url, const std::function<void(bool opened)> &ended);

// Asks the file manager (org.freedesktop.FileManager1 ShowItems on the
// session bus) to show the file selected in its folder; `failed` is called
// when there is no such service or it refuses.
void ShowItemInFileManager(const QString &path, const std::function<void()> &failed);

} // namespace quillmar
