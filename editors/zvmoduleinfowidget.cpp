/*
 * Shows a found module's type, serial number and firmware version in three labels of a form,
 * filled from a state's device reference each time showDevice is called.
 */
#include "editors/zvmoduleinfowidget.h"

#include <QFormLayout>
#include <QLabel>

#include <memory>

#include "hlconfig/hlconfigdevicestateref.h"
#include "modlink/device.h"
#include "modlink/deviceref.h"
#include "xwmeas/zvmoduleinfo.h"

ZvModuleInfoWidget::ZvModuleInfoWidget(QWidget *parent)
    : HLDeviceInfoWidget(parent)
    , m_type(new QLabel(this))
    , m_serial(new QLabel(this))
    , m_firmware(new QLabel(this))
{
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Module type:"), m_type);
    layout->addRow(tr("Serial number:"), m_serial);
    layout->addRow(tr("Firmware version:"), m_firmware);
    // Mouse selection lets the user copy a serial number or version.
    for (QLabel *label : {m_type, m_serial, m_firmware})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void ZvModuleInfoWidget::showDevice(const HLConfigDeviceStateRef &state)
{
    const XwMeas::DeviceRef *ref = state.ref();
    // Without a reference all three labels are cleared, so nothing from the previous device stays
    // on screen.
    m_type->setText(ref ? ref->modelName() : QString());
    m_serial->setText(ref ? ref->serial() : QString());
    QString firmware;
    // What the reference carries was read when the module was found; the
    // module object itself is not asked.
    if (ref) {
        // Only the module family's info carries a firmware version; any other info kind leaves
        // that label empty.
        if (const auto *zv = dynamic_cast<const XwMeas::ZvModuleInfo *>(ref->info()))
            firmware = zv->firmwareVersion();
    }
    m_firmware->setText(firmware);
}
