#pragma once

#include <QComboBox>
#include <QPointer>

class HLConfigDevice;
#include "hlconfig/hlconfigdevicesctl.h"
class HLUiStateWidgetSettings;
class ZvDeviceFilterSelection;

// The tool bar's module filter: "All Modules" or one device entry. The
// editors follow its selection object.
class ZvDeviceFilterBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ZvDeviceFilterBox(QWidget *parent = nullptr);

    ZvDeviceFilterSelection *selection() const { return m_selection; }
    void setDevicesCtl(HLConfigDevicesCtl *devicesCtl);
    // The module a selection dialog chooses for is shown "<Local>: ...".
    void setLocalDevice(HLConfigDevice *device);

    // The selected entry's instance text under "SelectedDevice" of `settings`.
    void saveState(HLUiStateWidgetSettings &settings) const;
    void restoreState(const HLUiStateWidgetSettings &settings);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void onCurrentIndexChanged(int index);
    void onDeviceAboutToRemove(HLConfigDevice *device);
    void onSelectionChanged(HLConfigDevice *device);

    ZvDeviceFilterSelection *m_selection;
    QPointer<HLConfigDevicesCtl> m_devicesCtl;
    QPointer<HLConfigDevice> m_local;
    bool m_rebuilding = false;
};
