#pragma once

#include <QPointer>

#include "editors/hlbaseconfigwidget.h"
// Complete, so that the signal's argument type is known to the meta-type system.
#include "hlconfig/hlconfigchannelzvevent.h"

class HLConfigDevice;
class QLabel;
class TableParamsView;
class ZvDeviceFilterBox;
class ZvEventChannelSelectionModel;

// A module filter box above a table of the events of the chosen module (or
// of all modules), one of which can be selected.
class ZvEventChannelSelectionWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvEventChannelSelectionWidget(QWidget *parent = nullptr);

    ZvDeviceFilterBox *filterBox() const { return m_filterBox; }
    TableParamsView *view() const { return m_view; }
    ZvEventChannelSelectionModel *model() const { return m_model; }

    // The module the choice is made for is marked "<Local>".
    void setLocalDevice(HLConfigDevice *device);
    // The module the filter box shows; null for all modules.
    void setFilterDevice(HLConfigDevice *device);
    // Selects the event's row; clears the selection when it is not listed.
    void selectChannel(HLConfigChannelZvEvent *event);
    void clearSelection();
    HLConfigChannelZvEvent *selectedChannel() const;

Q_SIGNALS:
    void selectionChanged(HLConfigChannelZvEvent *ch);
    void doubleClicked();

public Q_SLOTS:
    // Announces the selected event when it differs from the last announced
    // one (also after the rows changed under the selection).
    void onSelectionChanged();

protected:
    void configHook() override;
    void retranslateUi() override;

private:
    QLabel *m_label;
    ZvDeviceFilterBox *m_filterBox;
    TableParamsView *m_view;
    ZvEventChannelSelectionModel *m_model;
    QPointer<HLConfigChannelZvEvent> m_selected;
};
