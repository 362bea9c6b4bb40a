#pragma once

#include <memory>

#include "modlink/zvmoduleifacesettings.h"
#include "uikit/hldialog.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class HLConfigDevice;
class HLDevicesMonitor;
class ZvModuleIfaceSettingsWidget;

namespace XwMeas {
class DeviceRef;
}

// "Interface Settings": reads and writes the network settings of the module
// a reference names. When opened for a configuration entry, a written
// address or name is followed by the entry (one undoable change).
class ZvModuleIfaceSettingsDialog : public HLDialog
{
    Q_OBJECT
public:
    ZvModuleIfaceSettingsDialog(QWidget *parent, const XwMeas::DeviceRef &ref, HLConfigDevice *configDevice = nullptr);
    ~ZvModuleIfaceSettingsDialog() override;

    bool isWritten() const { return m_written; }
    ZvModuleIfaceSettingsWidget *form() const { return m_form; }
    // For tests and tools; the process-wide monitor otherwise.
    void setMonitor(HLDevicesMonitor *monitor) { m_monitor = monitor; }

public Q_SLOTS:
    void readSettigs();
    void writeSettigs();

private:
    void updateButtons();
    void followWrittenSettings(const ZvModuleIfaceSettings &written);

    std::unique_ptr<XwMeas::DeviceRef> m_ref;
    HLConfigDevice *m_configDevice;
    HLDevicesMonitor *m_monitor = nullptr;
    // What the module last said, so unshown fields (the port) are kept.
    ZvModuleIfaceSettings m_read;
    bool m_written = false;
    ZvModuleIfaceSettingsWidget *m_form;
    QLabel *m_problem;
    QDialogButtonBox *m_buttons;
    QPushButton *m_readButton;
    QPushButton *m_writeButton;
};
