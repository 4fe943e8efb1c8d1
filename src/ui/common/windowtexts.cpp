// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/windowtexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>

namespace quillmar {

namespace {

// Answers every text of one context with the text itself, ahead of any
// language module.
class BuiltInTexts : public QTranslator {
public:
    explicit BuiltInTexts(QByteArray context) : m_context(std::move(context)) {}

    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        // The null string for a foreign context makes Qt go on to the next installed translator,
        // so that only the one window class is held to its source texts.
        return m_context == context ? QString::fromUtf8(sourceText) : QString();
    }
    // A QTranslator without a loaded file counts as empty by default; this one has answers to give
    // although it loads nothing.
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
};

// Calls `show` on the control while it exists.
template <typename Widget>
std::function<void(const QString &)> Showing(Widget *control,
                                             std::function<void(Widget *, const QString &)> show) {
    // The QPointer turns null when the control is deleted, so the stored function may outlive the
    // control and then does nothing.
    return [guard = QPointer<Widget>(control), show](const QString &text) {
        if (guard)
            show(guard.data(), text);
    };
}

} // namespace

WindowTexts::WindowTexts() = default;

WindowTexts::~WindowTexts() = default;

void WindowTexts::BeginBuild(const QWidget *window) {
    // tr() looks texts up under the class name; the same name is kept for the lookups in
    // Retranslate.
    m_context = window->metaObject()->className();
    m_builtIn = std::make_unique<BuiltInTexts>(m_context);
    // Qt asks the translator installed last first, which puts this one ahead of a language module
    // that is already there. It has to stay alive until EndBuild removes it.
    QCoreApplication::installTranslator(m_builtIn.get());
}

// Expects BeginBuild to have run for the same window, with its controls built in between. The
// texts are read off the controls while they still show their source form, since Retranslate needs
// exactly that form as its lookup key.
void WindowTexts::EndBuild(QWidget *window) {
    m_texts.clear();
    // RememberControl does not look at window titles, so the title is taken here.
    Remember(window->windowTitle(), Showing<QWidget>(window, &QWidget::setWindowTitle));
    RememberControl(window);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // Dialogs of their own (a colour dialog) keep their own texts.
        if (control->window() == window)
            RememberControl(control);
    }
    // Removed before Retranslate, as it would otherwise answer each lookup with the source text
    // again.
    QCoreApplication::removeTranslator(m_builtIn.get());
    m_builtIn.reset();
    Retranslate();
}

void WindowTexts::Remember(const QString &source, std::function<void(const QString &)> show) {
    // An empty text leaves no entry, so Retranslate does not touch that property, even if it is
    // filled later.
    if (!source.isEmpty())
        m_texts.push_back({source.toUtf8(), std::move(show)});
}

// The checks are independent, so one control can leave several entries: a button with a caption
// and a tool tip leaves two. A remembered text that is changed after EndBuild is overwritten by
// the next Retranslate.
void WindowTexts::RememberControl(QWidget *control) {
    Remember(control->toolTip(), Showing<QWidget>(control, &QWidget::setToolTip));
    Remember(control->statusTip(), Showing<QWidget>(control, &QWidget::setStatusTip));
    Remember(control->accessibleName(), Showing<QWidget>(control, &QWidget::setAccessibleName));
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        Remember(button->text(), Showing<QAbstractButton>(button, &QAbstractButton::setText));
    if (auto *label = qobject_cast<QLabel *>(control))
        Remember(label->text(), Showing<QLabel>(label, &QLabel::setText));
    if (auto *group = qobject_cast<QGroupBox *>(control))
        Remember(group->title(), Showing<QGroupBox>(group, &QGroupBox::setTitle));
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        Remember(edit->placeholderText(), Showing<QLineEdit>(edit, &QLineEdit::setPlaceholderText));
    if (auto *pages = qobject_cast<QTabWidget *>(control)) {
        // Each entry holds its tab's index, so the tabs must keep their order after EndBuild.
        for (int i = 0; i < pages->count(); ++i)
            Remember(pages->tabText(i),
                     Showing<QTabWidget>(
                         pages, [i](QTabWidget *p, const QString &t) { p->setTabText(i, t); }));
    }
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        // Bound to the index as well. An item without a translation comes back from the lookup as
        // its own source text and stays as it was.
        for (int i = 0; i < list->count(); ++i)
            Remember(list->itemText(i),
                     Showing<QComboBox>(
                         list, [i](QComboBox *l, const QString &t) { l->setItemText(i, t); }));
    }
    if (auto *grid = qobject_cast<QTableWidget *>(control)) {
        for (int i = 0; i < grid->columnCount(); ++i) {
            // A column without a header item of its own gives a null pointer here and is skipped.
            if (QTableWidgetItem *header = grid->horizontalHeaderItem(i))
                Remember(header->text(),
                         Showing<QTableWidget>(grid, [i](QTableWidget *g, const QString &t) {
                             // Fetched anew because the guard in Showing covers only the table;
                             // the header item may have been replaced or removed since.
                             if (QTableWidgetItem *item = g->horizontalHeaderItem(i))
                                 item->setText(t);
                         }));
        }
    }
}

void WindowTexts::Retranslate() const {
    // Each lookup starts from the stored source and not from the text on show, so languages can
    // follow one another in any order.
    for (const InterfaceText &text : m_texts)
        text.show(QCoreApplication::translate(m_context.constData(), text.source.constData()));
}

} // namespace quillmar
