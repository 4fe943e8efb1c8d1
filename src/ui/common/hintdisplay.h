// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace quillmar {

// Keeps every tooltip on screen three times as long as Qt would by itself, so
// that the long hints of the options can be read to the end. Installed once,
// at start-up, on the whole application.
class HintDisplay : public QObject {
    Q_OBJECT
public:
    static constexpr int Factor = 3;

    explicit HintDisplay(QObject *parent = nullptr);

    // Qt's own display time for a tooltip text, in milliseconds.
    static int DefaultDisplayMs(const QString &text);
    // How long this program shows the text.
    static int DisplayMs(const QString &text) { return Factor * DefaultDisplayMs(text); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace quillmar
