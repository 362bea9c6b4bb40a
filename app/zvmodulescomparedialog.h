#pragma once

#include <QList>
#include <QPointer>

#include "confdiff/modulecomparison.h"
#include "devops/zvdevicereadresult.h"
#include "uikit/hldialog.h"

class HLConfig;
class HLConfigDevice;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class ZvDevicesConCtrl;

// "Compare with Modules": reads the connected modules (the operations'
// read, which leaves the document alone) and shows per module whether it
// holds the document's configuration, and every difference in words. A
// differing module can be given the document's configuration (the write
// operation), or its configuration taken into the document as one undoable
// modification.
class ZvModulesCompareDialog : public HLDialog
{
    Q_OBJECT
public:
    ZvModulesCompareDialog(ZvDevicesConCtrl *conCtrl, HLConfig *config, QWidget *parent = nullptr);
    ~ZvModulesCompareDialog() override;

    // Reads and compares the modules again (also started once when shown).
    void readModules();
    const ModuleComparisons &comparisons() const { return m_comparisons; }
    // A read has ended (or found nothing to read) and nothing reads now.
    bool hasCompared() const { return m_compared; }

    bool closesOnEscape() const override;

public Q_SLOTS:
    void writeSelected();
    void takeSelected();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Module
    {
        QPointer<HLConfigDevice> entry;
        ZvDeviceReadResult read;
    };

    void retranslate();
    void compareAll();
    void compare(int row);
    void showModules();
    void showDifferences();
    void updateState();
    void updateButtons();
    int selectedRow() const;
    bool typesDiffer(int row) const;

    ZvDevicesConCtrl *m_conCtrl;
    HLConfig *m_config;
    QLabel *m_state;
    QLabel *m_modulesTitle;
    QLabel *m_differencesTitle;
    QTreeWidget *m_modules;
    QTreeWidget *m_differences;
    QPushButton *m_writeButton;
    QPushButton *m_takeButton;
    QPushButton *m_readButton;
    QDialogButtonBox *m_buttons;
    QList<Module> m_read;
    ModuleComparisons m_comparisons;
    bool m_reading = false;
    bool m_started = false;
    bool m_compared = false;
    // No module was there to read.
    bool m_noModules = false;
};
