/*
 * Fills the read-only Module column from the row's channel. Only device channels have a module;
 * other rows show nothing. The text comes from deviceText, which marks the local module.
 */
#include "editors/zvchannelconfigparamdevice.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigdevicechannel.h"
#include "hlconfig/hlconfigdevice.h"

QString ZvChannelConfigParamDevice::name() const
{
    return QCoreApplication::translate("HLChannelsModel", "Module");
}

QString ZvChannelConfigParamDevice::deviceText(const HLConfigDevice *device, const HLConfigDevice *local)
{
    if (!device)
        return QString();
    const QString text = device->displayName();
    // Compared by identity. A null local never matches, so until setLocalDevice is called every
    // module shows its plain name; a local module named X shows "<Local>: X".
    if (local && device == local)
        return QCoreApplication::translate("HLChannelsModel", "<Local>") + QStringLiteral(": ") + text;
    return text;
}

QVariant ZvChannelConfigParamDevice::displayData(HLConfigChannel *channel, int role) const
{
    // The same text serves as the tool tip; other roles get nothing.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    const auto *deviceChannel = qobject_cast<const HLConfigDeviceChannel *>(channel);
    return deviceText(deviceChannel ? deviceChannel->device() : nullptr, m_local);
}
