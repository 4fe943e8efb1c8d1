// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace quillmar {

struct LifetimeCounters;

// StatisticsDialog, "Statistics": the lifetime counters in a grid of two columns and
// three rows, and an OK button.
class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    explicit StatisticsDialog(QWidget *parent);

    // Fills the grid from the counters (the total's unit may move from kb to
    // Mb, which is why the counters are not const) and shows the dialog.
    void ShowStatistics(LifetimeCounters &statistics);
    // Fills the grid without showing the dialog.
    void Fill(LifetimeCounters &statistics);

    QTableWidget *CountersGrid() const { return m_grid; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void SetCell(int column, int row, const QString &text);
    void RetranslateUi();

    QTableWidget *m_grid;
    QPushButton *m_ok;
};

} // namespace quillmar
