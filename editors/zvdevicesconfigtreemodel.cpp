/*
 * Mirrors the controller's device tree in a tree model. Each device gets one item, kept in
 * m_items, and is inserted under its parent's item at its place among the siblings already shown.
 * Controller signals keep the tree current: appends and re-pointed entries add rows, removals and
 * pending re-points drop a device's row with its subtree, and device signals refresh a row's
 * cells. forget runs before an item is removed, so m_items and the device connections never
 * outlive the rows.
 */
#include "editors/zvdevicesconfigtreemodel.h"

#include "editors/zvdevicesconfigtreemodelitem.h"
#include "editors/zvdevicesconfigtreemodelparamname.h"
#include "editors/zvdevicesconfigtreemodelparamtreeconmethod.h"
#include "editors/zvdevicesconfigtreemodelparamtreeconparam.h"
#include "editors/zvdevicesconfigtreemodelparamtreeconstate.h"
#include "editors/zvdevicesconfigtreemodelparamtreedevfwversion.h"
#include "editors/zvdevicesconfigtreemodelparamtreedevserial.h"
#include "editors/zvdevicesconfigtreemodelparamtreedevtype.h"
#include "hlconfig/hlconfigdevice.h"

ZvDevicesConfigTreeModel::ZvDevicesConfigTreeModel(QObject *parent)
    : TreeParamsBaseModel(parent)
{
    addParameter(new ZvDevicesConfigTreeModelParamTreeDevType);
    addParameter(new ZvDevicesConfigTreeModelParamTreeConMethod);
    addParameter(new ZvDevicesConfigTreeModelParamTreeConParam);
    addParameter(new ZvDevicesConfigTreeModelParamTreeConState);
    addParameter(new ZvDevicesConfigTreeModelParamTreeDevSerial);
    addParameter(new ZvDevicesConfigTreeModelParamTreeDevFwVersion);
    // Last, so that column widths a user stored earlier keep their columns.
    addParameter(new ZvDevicesConfigTreeModelParamName);
}

// Starts without columns, for callers that add their own parameters.
ZvDevicesConfigTreeModel::ZvDevicesConfigTreeModel(NoColumns, QObject *parent)
    : TreeParamsBaseModel(parent)
{
}

void ZvDevicesConfigTreeModel::setDevicesCtl(HLConfigDevicesCtl *devicesCtl)
{
    if (m_devicesCtl)
        disconnect(m_devicesCtl, nullptr, this, nullptr);
    // The old controller's rows go first, so rows never mix devices of two controllers.
    removeAll();
    m_devicesCtl = devicesCtl;
    if (!m_devicesCtl)
        return;
    connect(m_devicesCtl, &HLConfigDevicesCtl::deviceAppend, this, &ZvDevicesConfigTreeModel::addDeviceSingle);
    connect(m_devicesCtl, &HLConfigDevicesCtl::deviceRefChanged, this, &ZvDevicesConfigTreeModel::addDeviceSingle);
    connect(m_devicesCtl, &HLConfigDevicesCtl::deviceAboutToRemove, this, &ZvDevicesConfigTreeModel::removeDevice);
    connect(m_devicesCtl, &HLConfigDevicesCtl::deviceAboutToRefChange, this,
            &ZvDevicesConfigTreeModel::removeDevice);
    // The document's entries go with it; so do their rows.
    connect(m_devicesCtl, &QObject::destroyed, this, &ZvDevicesConfigTreeModel::removeAll);
    // addDeviceSingle skips devices already present, so children added along with their parents
    // are not added twice.
    for (HLConfigDevice *device : m_devicesCtl->devices())
        addDeviceSingle(device);
}

HLConfigDevice *ZvDevicesConfigTreeModel::device(const QModelIndex &index) const
{
    // Indexes of another model are refused rather than looked up here.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const auto *item = dynamic_cast<const ZvDevicesConfigTreeModelItem *>(itemFromIndex(index));
    return item ? item->device() : nullptr;
}

QModelIndex ZvDevicesConfigTreeModel::indexOf(const HLConfigDevice *device, int column) const
{
    return indexFromItem(m_items.value(device), column);
}

int ZvDevicesConfigTreeModel::nameColumn() const
{
    for (int column = 0; column < columnCount(); ++column) {
        // Found by type rather than at a fixed column, since the no-column constructor lets
        // columns come in any order.
        if (dynamic_cast<const ZvDevicesConfigTreeModelParamName *>(parameter(column)))
            return column;
    }
    return -1;
}

void ZvDevicesConfigTreeModel::retranslate()
{
    if (columnCount() == 0)
        return;
    // Headers and every row are refreshed, so translated texts show without rebuilding the tree.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    for (ZvDevicesConfigTreeModelItem *item : std::as_const(m_items))
        itemChanged(item);
}

void ZvDevicesConfigTreeModel::addDeviceSingle(HLConfigDevice *device)
{
    if (!device || !m_devicesCtl || m_items.contains(device))
        return;
    HLConfigDevice *parentDevice = device->parentDevice();
    // A child whose parent is not yet shown is never inserted alone: adding the parent adds its
    // whole subtree, this child included.
    if (parentDevice && !m_items.contains(parentDevice)) {
        // The parent's row brings its children's rows along.
        addDeviceSingle(parentDevice);
        return;
    }
    const QList<HLConfigDevice *> &siblings = parentDevice ? parentDevice->children() : m_devicesCtl->devices();
    // Counts only the earlier siblings that already have items. E.g. with siblings a, b, c and
    // only a shown, c goes to row 1.
    int row = 0;
    for (HLConfigDevice *sibling : siblings) {
        if (sibling == device)
            break;
        if (m_items.contains(sibling))
            ++row;
    }
    auto *item = new ZvDevicesConfigTreeModelItem(device);
    m_items.insert(device, item);
    connect(device, &HLConfigDevice::customNameChanged, this, &ZvDevicesConfigTreeModel::onDevInfoChanged);
    connect(device, &HLConfigDevice::stateRefChanged, this, &ZvDevicesConfigTreeModel::onDevInfoChanged);
    connect(device, &HLConfigDevice::enableStateChanged, this, &ZvDevicesConfigTreeModel::onDevInfoChanged);
    // Inserted before its children are added, because they look this item up as their parent.
    insertItem(parentDevice ? m_items.value(parentDevice) : rootItem(), row, item);
    for (HLConfigDevice *child : device->children())
        addDeviceSingle(child);
}

void ZvDevicesConfigTreeModel::removeDevice(HLConfigDevice *device)
{
    ZvDevicesConfigTreeModelItem *item = m_items.value(device);
    if (!item)
        return;
    // forget runs while the item and its children still exist, since it reads their keys and
    // devices.
    forget(item);
    removeItem(item);
}

void ZvDevicesConfigTreeModel::onDevInfoChanged()
{
    const auto *device = qobject_cast<const HLConfigDevice *>(sender());
    // A sender that is no longer in m_items yields null and is ignored.
    if (ZvDevicesConfigTreeModelItem *item = m_items.value(device))
        itemChanged(item);
}

void ZvDevicesConfigTreeModel::forget(TreeParamsBaseItem *item)
{
    for (TreeParamsBaseItem *child : item->children())
        forget(child);
    auto *row = static_cast<ZvDevicesConfigTreeModelItem *>(item);
    m_items.remove(row->key());
    if (HLConfigDevice *device = row->device())
        disconnect(device, nullptr, this, nullptr);
}

void ZvDevicesConfigTreeModel::removeAll()
{
    for (TreeParamsBaseItem *item : rootItem()->children())
        forget(item);
    m_items.clear();
    clear();
}
