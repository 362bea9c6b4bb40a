/*
 * Collects the channel references that are bound to a given set of channels. It looks at every
 * device that has a module object and keeps the references whose config reference is valid and
 * whose channel is in the set. Calling watchOwners and then unbindAll marks them invalid within an
 * edit.
 */
#include "hlconfig/hlconfigboundrefs.h"

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelzvref.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "hlconfig/hldeviceconfigedit.h"

HLConfigBoundRefs::HLConfigBoundRefs(const HLConfig *config, const QSet<const HLConfigChannel *> &channels)
{
    // A null document or an empty set leaves the list empty.
    if (!config || channels.isEmpty())
        return;
    for (HLConfigDevice *device : config->devicesCtl()->allDevices()) {
        if (!device->zvObject())
            continue;
        for (HLConfigChannelZvRef *ref : device->zvObject()->refsCtl()->refs()) {
            if (ref->configRef() && ref->configRef()->isValid() && ref->channel() && channels.contains(ref->channel()))
                m_refs.append(ref);
        }
    }
}

void HLConfigBoundRefs::watchOwners(HLDeviceConfigEdit &edit) const
{
    for (HLConfigChannelZvRef *ref : m_refs)
        edit.watch(ref->ownDevice());
}

void HLConfigBoundRefs::unbindAll() const
{
    for (HLConfigChannelZvRef *ref : m_refs) {
        if (ref->configRef())
            ref->configRef()->setValid(false);
    }
}
