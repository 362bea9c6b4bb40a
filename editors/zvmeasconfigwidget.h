#pragma once

#include <QPointer>
#include <QWidget>

#include "editors/zvdevicefilterselection.h"
#include "hlconfig/hlconfig.h"


// The editor of the measurements and setpoints of the configuration, restricted to the module
// chosen in the filter box. Its tables come with the editors; for now it keeps
// what the main window hands it once, at construction time.
class ZvMeasConfigWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZvMeasConfigWidget(QWidget *parent = nullptr);

    void setConfig(HLConfig *config, ZvDeviceFilterSelection *selection);
    HLConfig *config() const { return m_config; }
    ZvDeviceFilterSelection *selection() const { return m_selection; }

private:
    QPointer<HLConfig> m_config;
    QPointer<ZvDeviceFilterSelection> m_selection;
};
