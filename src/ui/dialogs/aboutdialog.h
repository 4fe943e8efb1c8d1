// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quillmar {

class Desktop;

// AboutDialog: the program icon, the name and version as a link to the
// product's site, the licence, and OK.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(Desktop &desktop, QWidget *parent);

    QLabel *ProductName() const { return m_productName; }
    QLabel *Licence() const { return m_licence; }
    // The product name's click: opens the site.
    void OpenProductSite();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RetranslateUi();
    void SetLinkUnderlined(bool underlined);
    void ShowNameAsLink();

    Desktop &m_desktop;
    QLabel *m_icon;
    QLabel *m_productName;
    QLabel *m_licence;
    QPushButton *m_ok;
};

} // namespace quillmar
