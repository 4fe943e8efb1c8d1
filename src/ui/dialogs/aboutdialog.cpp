// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/aboutdialog.h"

#include "settings/conversionoptions.h"
#include "ui/common/desktop.h"
#include "ui/common/readablecolors.h"
#include "workflow/headlesshost.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillmar {

namespace {

// Builds a small fixed-size dialog in which a plain label acts as a link to the product's site.
// The constructor lays the controls out and leaves their translatable texts to RetranslateUi,
// which runs again on each language change. The label has no link behaviour of its own, so the
// dialog watches its events through eventFilter, which underlines it and passes clicks and keys on
// to OpenProductSite. Its colour comes from the dialog's palette and is worked out again when that
// palette changes.
bool OpensLink(const QKeyEvent &event) {
    return event.modifiers() == Qt::NoModifier &&
           (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
            event.key() == Qt::Key_Space);
}

} // namespace

AboutDialog::AboutDialog(Desktop &desktop, QWidget *parent)
    : QDialog(parent), m_desktop(desktop), m_icon(new QLabel(this)),
      m_productName(new QLabel(this)), m_licence(new QLabel(this)), m_ok(new QPushButton(this)) {
    setObjectName(QStringLiteral("AboutDialog"));
    m_icon->setObjectName(QStringLiteral("ProgramIcon"));
    m_productName->setObjectName(QStringLiteral("ProductName"));
    m_licence->setObjectName(QStringLiteral("Licence"));
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    m_productName->setText(ProductCaption());
    QFont nameFont = m_productName->font();
    // Half as large again as the dialog's font: 10 points become 15.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    nameFont.setBold(true);
    m_productName->setFont(nameFont);
    ShowNameAsLink();
    m_productName->setCursor(Qt::PointingHandCursor);
    // The link is reached with Tab as well and opened with Enter or Space.
    m_productName->setFocusPolicy(Qt::StrongFocus);
    // Lets eventFilter see the label's mouse, focus and key events before the label does.
    m_productName->installEventFilter(this);
    m_ok->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(m_icon);
    top->addSpacing(12);
    top->addWidget(m_productName, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addWidget(m_licence);
    layout->addSpacing(12);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    // Ties the dialog to its layout's size hint, so it grows or shrinks with the length of the
    // translated texts and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last because it writes into controls that have to exist by now.
    RetranslateUi();
}

void AboutDialog::RetranslateUi() {
    setWindowTitle(tr("About"));
    m_productName->setToolTip(tr("Visit Quillmar site."));
    m_productName->setStatusTip(m_productName->toolTip());
    m_licence->setText(
        tr("Free software under the GNU General Public License, version 3 or later."));
    m_ok->setText(tr("OK"));
}

void AboutDialog::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
    // Setting the label's palette sends the change event to the label and not to the dialog, so
    // this does not call itself again.
    if (event->type() == QEvent::PaletteChange)
        ShowNameAsLink();
}

// The desktop's link colour, or one readable on the dialog's background
// where the desktop's is not.
void AboutDialog::ShowNameAsLink() {
    // Read from the dialog and not from the label, whose text colour this method itself replaces.
    const QPalette system = palette();
    // Starting from the label's present palette keeps its other colours.
    QPalette namePalette = m_productName->palette();
    namePalette.setColor(QPalette::WindowText, ReadableLinkColor(system.color(QPalette::Link),
                                                                 system.color(QPalette::Window)));
    m_productName->setPalette(namePalette);
}

// Changes a copy of the current font, so the larger size and bold face set in the constructor
// survive.
void AboutDialog::SetLinkUnderlined(bool underlined) {
    QFont font = m_productName->font();
    font.setUnderline(underlined);
    m_productName->setFont(font);
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event) {
    // Focus outweighs the pointer when it leaves: a focused name stays underlined on Leave, while
    // FocusOut removes the line even with the pointer still over it. Apart from the key press that
    // opens the site, the events go on to the label as usual.
    if (watched == m_productName) {
        // Underlined while pointed at or focused, as a link shows it is current.
        if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)
            SetLinkUnderlined(true);
        else if ((event->type() == QEvent::Leave && !m_productName->hasFocus()) ||
                 event->type() == QEvent::FocusOut)
            SetLinkUnderlined(false);
        else if (event->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            OpenProductSite();
        else if (event->type() == QEvent::KeyPress && OpensLink(*static_cast<QKeyEvent *>(event))) {
            OpenProductSite();
            return true; // not OK's Enter as well
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::OpenProductSite() {
    m_desktop.OpenUrl(QUrl(ProductWebSite));
}

} // namespace quillmar
