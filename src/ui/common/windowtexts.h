// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTranslator;
class QWidget;

namespace quillmar {

// The texts of a window that builds its many controls once with tr(): they
// are built from the built-in English texts and remembered, so that a change
// of the interface language translates the window in place, control by
// control, without building anything again.
class WindowTexts {
public:
    WindowTexts();
    ~WindowTexts();

    // From here until EndBuild, every tr() text of the window's class comes
    // out in English, whatever language module is current.
    void BeginBuild(const QWidget *window);
    // Remembers every text the window and its controls show (captions,
    // titles, hints, list items, tab and column titles) and shows them in
    // the current language.
    void EndBuild(QWidget *window);

    // Every remembered text again, in the current language.
    void Retranslate() const;

private:
    struct InterfaceText {
        QByteArray source;
        std::function<void(const QString &)> show;
    };

    void Remember(const QString &source, std::function<void(const QString &)> show);
    void RememberControl(QWidget *control);

    QByteArray m_context;
    std::unique_ptr<QTranslator> m_builtIn;
    std::vector<InterfaceText> m_texts;
};

} // namespace quillmar
