#pragma once

#include "uikit/hldialog.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class TableParamsView;
class ZvCommissioningLogModel;

// "Commissioning Log": every write, read, reset, boot-mode switch and
// firmware update of a module that the configurator or zvctl has done, as
// a table, newest first, optionally for one module only; Refresh reads the
// file again. Damaged lines are shown as such. Below the table: how many
// lines, the file, and a line of the log that could not be written by this
// program. Size and column layout are remembered.
class ZvCommissioningLogDialog : public HLDialog
{
    Q_OBJECT
public:
    explicit ZvCommissioningLogDialog(QWidget *parent = nullptr);
    ~ZvCommissioningLogDialog() override;

    ZvCommissioningLogModel *model() const { return m_model; }
    TableParamsView *view() const { return m_view; }
    QComboBox *moduleFilter() const { return m_moduleFilter; }
    QPushButton *refreshButton() const { return m_refresh; }
    QLabel *statusLabel() const { return m_status; }

    // Opens the dialog modally over `parent`.
    static void run(QWidget *parent);

public Q_SLOTS:
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fillModuleFilter();
    void fitColumns();
    void updateStatus();
    void saveState();

    QLabel *m_moduleLabel;
    QComboBox *m_moduleFilter;
    QPushButton *m_refresh;
    TableParamsView *m_view;
    QLabel *m_status;
    QDialogButtonBox *m_buttonBox;
    ZvCommissioningLogModel *m_model;
    QString m_readError;
    // Columns follow their contents until the user resizes one.
    bool m_fitColumns = true;
    bool m_fitting = false;
};
