#pragma once

#include <QPointer>

#include "editors/hlbaseconfigwidget.h"
// Complete, so that the signal's argument type is known to the meta-type system.
#include "hlconfig/hlconfigchannelzvmeas.h"

class HLConfigDevice;
class QLabel;
class TableParamsView;
class ZvDeviceFilterBox;
class ZvMeasChannelSelectionModel;

// A module filter box above a table of the measurements of the chosen module (or
// of all modules), one of which can be selected.
class ZvMeasChannelSelectionWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvMeasChannelSelectionWidget(QWidget *parent = nullptr);

    ZvDeviceFilterBox *filterBox() const { return m_filterBox; }
    TableParamsView *view() const { return m_view; }
    ZvMeasChannelSelectionModel *model() const { return m_model; }

    // The module the choice is made for is marked "<Local>".
    void setLocalDevice(HLConfigDevice *device);
    // The module the filter box shows; null for all modules.
    void setFilterDevice(HLConfigDevice *device);
    // Selects the measurement's row; clears the selection when it is not listed.
    void selectChannel(HLConfigChannelZvMeas *meas);
    void clearSelection();
    HLConfigChannelZvMeas *selectedChannel() const;

Q_SIGNALS:
    void selectionChanged(HLConfigChannelZvMeas *ch);
    void doubleClicked();

public Q_SLOTS:
    // Announces the selected measurement when it differs from the last announced
    // one (also after the rows changed under the selection).
    void onSelectionChanged();

protected:
    void configHook() override;
    void retranslateUi() override;

private:
    QLabel *m_label;
    ZvDeviceFilterBox *m_filterBox;
    TableParamsView *m_view;
    ZvMeasChannelSelectionModel *m_model;
    QPointer<HLConfigChannelZvMeas> m_selected;
};
