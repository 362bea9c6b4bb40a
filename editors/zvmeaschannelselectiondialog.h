#pragma once

#include "uikit/hldialog.h"

class HLConfig;
class HLConfigChannelZvMeas;
class HLConfigDevice;
class QDialogButtonBox;
class ZvMeasChannelSelectionWidget;

// "Measurement Selection": picks one measurement of any module of the
// document for the local module (marked "<Local>"). OK is possible only
// while a measurement is selected; a double click accepts.
class ZvMeasChannelSelectionDialog : public HLDialog
{
    Q_OBJECT
public:
    ZvMeasChannelSelectionDialog(QWidget *parent, HLConfig *config, HLConfigChannelZvMeas *current,
                                 HLConfigDevice *local);
    // Keeps the dialog's size in the user-interface state.
    ~ZvMeasChannelSelectionDialog() override;

    HLConfigChannelZvMeas *selectedChannel() const;

    ZvMeasChannelSelectionWidget *selectionWidget() const { return m_widget; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }

public Q_SLOTS:
    void updateUiState();
    void onDoubleClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    ZvMeasChannelSelectionWidget *m_widget;
    QDialogButtonBox *m_buttons;
};
