#include "hlconfig/hlconfigdevicezv.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigdevice.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/deviceinfo.h"
#include "xwmeas/devicetypeinfo.h"

HLConfigDeviceZv::HLConfigDeviceZv(HLConfigDevice *device)
    : HLConfigObject(device->config(), device)
    , m_device(device)
{
}

HLConfigDeviceZv::~HLConfigDeviceZv() = default;

XwMeas::ZvConfig *HLConfigDeviceZv::zvConfig() const
{
    const auto cfg = m_device->deviceConfig();
    return cfg ? cfg->zvConfig() : nullptr;
}

QString HLConfigDeviceZv::locationText() const
{
    const XwMeas::DeviceRef *ref = m_device->reference();
    if (const auto *ip = dynamic_cast<const XwMeas::ZvDeviceRefIpAddr *>(ref))
        return QCoreApplication::translate("HLConfigDeviceZv", "IP: %1").arg(ip->address().toString());
    if (const auto *net = dynamic_cast<const XwMeas::ZvDeviceRefNetSvc *>(ref))
        return QCoreApplication::translate("HLConfigDeviceZv", "Net Name: %1").arg(net->instanceName());
    return QString();
}

QString HLConfigDeviceZv::deviceText() const
{
    const XwMeas::DeviceRef *ref = m_device->reference();
    const XwMeas::DeviceTypeInfo *type = ref && ref->info() ? ref->info()->type() : nullptr;
    return QStringLiteral("%1 (%2)").arg(type ? type->typeName() : QString(), locationText());
}

void HLConfigDeviceZv::loadJson(const QJsonObject &obj, XwError &err)
{
    Q_UNUSED(obj);
    Q_UNUSED(err);
}

void HLConfigDeviceZv::saveJson(QJsonObject &obj) const
{
    Q_UNUSED(obj);
}
