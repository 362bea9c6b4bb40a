#pragma once

#include <QHash>
#include <QPointer>

#include "hlconfig/hlconfigdevicesctl.h"
#include "uikit/treeparamsbasemodel.h"

class HLConfigDevice;
class ZvDevicesConfigTreeModelItem;

// The devices tab's tree: one row per device entry, children under their
// parent entry, in the devices controller's order. Rows follow the
// controller (added, removed, re-pointed entries) and each entry's name,
// connection state and enabled flag.
class ZvDevicesConfigTreeModel : public TreeParamsBaseModel
{
    Q_OBJECT
public:
    explicit ZvDevicesConfigTreeModel(QObject *parent = nullptr);

    void setDevicesCtl(HLConfigDevicesCtl *devicesCtl);
    HLConfigDevicesCtl *devicesCtl() const { return m_devicesCtl; }

    HLConfigDevice *device(const QModelIndex &index) const;
    // Invalid when the entry has no row.
    QModelIndex indexOf(const HLConfigDevice *device, int column = 0) const;

    // The editable "Name" column; −1 in trees without it.
    int nameColumn() const;

    // Header and cell texts are asked again (after a language change).
    void retranslate();

protected:
    // For trees that follow the same entries with columns of their own.
    struct NoColumns {};
    ZvDevicesConfigTreeModel(NoColumns, QObject *parent);

public Q_SLOTS:
    // Adds the entry's row (and its children's) where the entry stands
    // among its siblings; nothing when it has one.
    void addDeviceSingle(HLConfigDevice *device);
    // Removes the entry's row with its children's.
    void removeDevice(HLConfigDevice *device);
    // Refreshes the row of the entry that sent the signal.
    void onDevInfoChanged();

private:
    void forget(TreeParamsBaseItem *item);
    void removeAll();

    QPointer<HLConfigDevicesCtl> m_devicesCtl;
    QHash<const HLConfigDevice *, ZvDevicesConfigTreeModelItem *> m_items;
};
