#pragma once

#include "uikit/hldialog.h"

class HLConfig;
class HLConfigChannelZvEvent;
class HLConfigDevice;
class QDialogButtonBox;
class QPushButton;
class ZvEventChannelSelectionWidget;

// Chooses an event of any module of the document for a reference of the
// local module. With reset enabled the choice can also be cleared; a
// person who neither chooses nor resets chose nothing.
class ZvEventChannelSelectionDialog : public HLDialog
{
    Q_OBJECT
public:
    ZvEventChannelSelectionDialog(QWidget *parent, HLConfig *config, HLConfigChannelZvEvent *current,
                                  HLConfigDevice *local);
    // Keeps the dialog's size in the user-interface state.
    ~ZvEventChannelSelectionDialog() override;

    void enableReset();
    // The module the filter box shows; null for all modules.
    void setFilterDevice(HLConfigDevice *device);
    HLConfigChannelZvEvent *selectedChannel() const;
    // Reset was pressed and no event selected since.
    bool isResetChosen() const { return m_resetChosen; }

    ZvEventChannelSelectionWidget *selectionWidget() const { return m_widget; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }

public Q_SLOTS:
    void updateUiState();
    void onDoubleClicked();
    void reset();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onSelectionChanged(HLConfigChannelZvEvent *event);
    void retranslateUi();

    ZvEventChannelSelectionWidget *m_widget;
    QDialogButtonBox *m_buttons;
    QPushButton *m_resetButton = nullptr;
    bool m_resetChosen = false;
};
