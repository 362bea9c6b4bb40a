#pragma once

#include <QPointer>

#include "editors/hlbaseconfigwidget.h"
#include "hlconfig/hlconfigchannelzvacq.h"

class HLConfigDevice;
class QLabel;
class TableParamsView;
class ZvAcqChannelSelectionModel;
class ZvDeviceFilterBox;

// Picks one acquisition channel of the configuration: a module filter box
// above a read-only table of the channels of the module chosen there.
class ZvAcqChannelSelectionWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvAcqChannelSelectionWidget(QWidget *parent = nullptr);

    // The filter box starts on `module`, on "All Modules" when it is null.
    void setDocument(HLConfig *config, HLConfigDevice *module = nullptr);
    // Selects the channel's row; clears the selection when it is not listed.
    void selectChannel(HLConfigChannelZvAcq *channel);
    // Null while no row is selected.
    HLConfigChannelZvAcq *selectedChannel() const;

    ZvDeviceFilterBox *deviceBox() const { return m_deviceBox; }
    TableParamsView *view() const { return m_view; }
    ZvAcqChannelSelectionModel *model() const { return m_model; }

Q_SIGNALS:
    void selectionChanged(HLConfigChannelZvAcq *ch);

public Q_SLOTS:
    void onSelectionChanged();

protected:
    void retranslateUi() override;

private:
    QLabel *m_label;
    ZvDeviceFilterBox *m_deviceBox;
    TableParamsView *m_view;
    ZvAcqChannelSelectionModel *m_model;
    // The channel last announced by selectionChanged().
    QPointer<HLConfigChannelZvAcq> m_announced;
};
