#pragma once

#include "uikit/hldialog.h"

class HLConfig;
class HLConfigChannelZvAcq;
class HLConfigDevice;
class QDialogButtonBox;
class QGroupBox;
class QSplitter;
class TableParamsView;
class ZvAcqChannelSelectionWidget;
class ZvMeasGroupTypeSelectionModel;

namespace XwMeas {
class ZvMeasGroupType;
}

// "New measurement addition": an acquisition channel on the left, the
// measurement types it can take on the right. OK is possible only while a
// type is chosen; a double click on a type accepts.
class ZvMeasConfigAddDialog : public HLDialog
{
    Q_OBJECT
public:
    // The channel list starts on `module` (all modules when null) with
    // `channel` selected when it is listed.
    ZvMeasConfigAddDialog(QWidget *parent, HLConfig *config, HLConfigDevice *module, HLConfigChannelZvAcq *channel);
    // Keeps the dialog's size and splitter in the user-interface state.
    ~ZvMeasConfigAddDialog() override;

    HLConfigChannelZvAcq *selectedChannel() const;
    const XwMeas::ZvMeasGroupType *selectedType() const;

    ZvAcqChannelSelectionWidget *channelWidget() const { return m_channels; }
    TableParamsView *typeView() const { return m_typeView; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }

public Q_SLOTS:
    void updateUiState();
    void onDoubleClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QSplitter *m_splitter;
    QGroupBox *m_channelBox;
    QGroupBox *m_typeBox;
    ZvAcqChannelSelectionWidget *m_channels;
    TableParamsView *m_typeView;
    ZvMeasGroupTypeSelectionModel *m_types;
    QDialogButtonBox *m_buttons;
};
