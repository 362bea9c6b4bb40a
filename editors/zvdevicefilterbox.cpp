/*
 * Keeps a combo box of "All Modules" plus the controller's devices in step with a
 * ZvDeviceFilterSelection it owns, in both directions: a chosen item sets the selection, and a
 * changed selection moves the current item. Any change to the device list or to a device name
 * rebuilds every item while keeping the selected device where it is still listed. m_rebuilding
 * mutes index signals during a rebuild. The selection is saved and restored by the device's
 * instance text.
 */
#include "editors/zvdevicefilterbox.h"

#include <QEvent>

#include "editors/zvdevicefilterselection.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "uikit/hluistatewidgetsettings.h"

static const char selectedDeviceKey[] = "SelectedDevice";

ZvDeviceFilterBox::ZvDeviceFilterBox(QWidget *parent)
    : QComboBox(parent)
    , m_selection(new ZvDeviceFilterSelection(this))
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMinimumContentsLength(16);
    rebuild();
    connect(this, &QComboBox::currentIndexChanged, this, &ZvDeviceFilterBox::onCurrentIndexChanged);
    connect(m_selection, &ZvDeviceFilterSelection::deviceSelectionChanged, this, &ZvDeviceFilterBox::onSelectionChanged);
}

void ZvDeviceFilterBox::setDevicesCtl(HLConfigDevicesCtl *devicesCtl)
{
    if (m_devicesCtl)
        disconnect(m_devicesCtl, nullptr, this, nullptr);
    m_devicesCtl = devicesCtl;
    if (m_devicesCtl) {
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceAppend, this, &ZvDeviceFilterBox::rebuild);
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceAboutToRemove, this, &ZvDeviceFilterBox::onDeviceAboutToRemove);
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceRemoved, this, &ZvDeviceFilterBox::rebuild);
        // A re-pointed entry keeps its place and its selection; its text changes.
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceRefChanged, this, &ZvDeviceFilterBox::rebuild);
    }
    rebuild();
}

void ZvDeviceFilterBox::setLocalDevice(HLConfigDevice *device)
{
    m_local = device;
    rebuild();
}

void ZvDeviceFilterBox::rebuild()
{
    // Read before clearing, since the new current item is picked from it.
    HLConfigDevice *selected = m_selection->device();
    m_rebuilding = true;
    clear();
    addItem(tr("All Modules"));
    int index = 0;
    if (m_devicesCtl) {
        for (HLConfigDevice *device : m_devicesCtl->devices()) {
            const QString text = device == m_local ? tr("<Local>") + QStringLiteral(": ") + device->displayName()
                                                   : device->displayName();
            addItem(text, QVariant::fromValue<QObject *>(device));
            // Each rebuild passes the same devices again. Without UniqueConnection every rebuild
            // would add one more connection, and so one more rebuild per name change.
            connect(device, &HLConfigDevice::customNameChanged, this, &ZvDeviceFilterBox::rebuild,
                    Qt::UniqueConnection);
            // E.g. with the selected device second, the items are All, d1, d2, so index becomes 2.
            // A selected device that is no longer listed leaves 0, All Modules.
            if (device == selected)
                index = count() - 1;
        }
    }
    setCurrentIndex(index);
    m_rebuilding = false;
    // Called by hand after the flag is cleared, so the selection follows the final item, e.g.
    // falls back to null when its device is gone.
    onCurrentIndexChanged(index);
}

void ZvDeviceFilterBox::onCurrentIndexChanged(int index)
{
    if (m_rebuilding)
        return;
    // No current item is turned back into All Modules.
    if (index < 0) {
        setCurrentIndex(0);
        return;
    }
    // Item 0 has no data, so it yields null, which means all modules.
    m_selection->setDevice(qobject_cast<HLConfigDevice *>(itemData(index).value<QObject *>()));
}

void ZvDeviceFilterBox::onDeviceAboutToRemove(HLConfigDevice *device)
{
    // Moves to All Modules before the device goes, so the selection never holds a device that is
    // being removed.
    if (device == m_selection->device())
        setCurrentIndex(0);
}

void ZvDeviceFilterBox::onSelectionChanged(HLConfigDevice *device)
{
    // findData gives -1 for a device that is not listed, and then the current item stays. The
    // inequality check avoids setting an index that is already current.
    const int index = device ? findData(QVariant::fromValue<QObject *>(device)) : 0;
    if (index >= 0 && index != currentIndex())
        setCurrentIndex(index);
}

void ZvDeviceFilterBox::saveState(HLUiStateWidgetSettings &settings) const
{
    HLConfigDevice *device = m_selection->device();
    settings.setValue(QLatin1String(selectedDeviceKey), device ? device->instanceText() : QString());
}

void ZvDeviceFilterBox::restoreState(const HLUiStateWidgetSettings &settings)
{
    const QString text = settings.value(QLatin1String(selectedDeviceKey)).toString();
    HLConfigDevice *device = (m_devicesCtl && !text.isEmpty()) ? m_devicesCtl->findByInstanceText(text) : nullptr;
    const int index = device ? findData(QVariant::fromValue<QObject *>(device)) : 0;
    // A missing, empty or unknown saved text falls back to All Modules.
    setCurrentIndex(index < 0 ? 0 : index);
}

void ZvDeviceFilterBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && count() > 0)
        setItemText(0, tr("All Modules"));
    QComboBox::changeEvent(event);
}
