/*
 * Backs the editable Name column. The cell shows and edits the entry's custom name, and a commit
 * from the view arrives in setEditData. When the shared tracker follows the entry's document, the
 * new name is recorded there as one modification; otherwise it is set directly.
 */
#include "editors/zvdevicesconfigtreemodelparamname.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "hlconfig/hldevicesconfigopsetname.h"

QString ZvDevicesConfigTreeModelParamName::name() const
{
    return QCoreApplication::translate("ZvDevicesConfigTreeModel", "Name");
}

QString ZvDevicesConfigTreeModelParamName::text(const HLConfigDevice *device) const
{
    return device->customName();
}

QVariant ZvDevicesConfigTreeModelParamName::otherData(const HLConfigDevice *device, int role) const
{
    if (role == Qt::EditRole)
        return device->customName();
    if (role == Qt::ToolTipRole)
        return QCoreApplication::translate("ZvDevicesConfigTreeModel",
                                           "The module's own name, shown everywhere in place of its type and "
                                           "address (F2 to edit)");
    return QVariant();
}

bool ZvDevicesConfigTreeModelParamName::setEditData(TreeParamsBaseItem *record, const QVariant &value, int role)
{
    HLConfigDevice *device = deviceOf(record);
    if (!device || role != Qt::EditRole)
        return false;
    // Kept exactly as typed: the name is the user's.
    const QString name = value.toString();
    // Returning false for an unchanged name keeps a commit of the same text from adding an empty
    // step to the history.
    if (name == device->customName())
        return false;
    auto op = std::make_unique<HLDevicesConfigOpSetName>(device, name);
    HLConfigModificationTracker *tracker = HLConfigModificationTracker::instance();
    // The tracker takes the released op. On the direct path the unique_ptr deletes the unused op
    // on return.
    if (device->config() && tracker->config() == device->config())
        return tracker->execute(op.release());
    device->setCustomName(name);
    return true;
}
