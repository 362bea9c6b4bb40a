#pragma once

#include <QSharedPointer>

#include "uikit/treeparamsbasemodel.h"

class HLConfigDevice;

namespace XwMeas {
class Device;
}

// The columns of the devices tree share this: centred texts, read-only cells
// that keep the background they choose, and the entry and live module of a
// row. A disabled entry's texts are shown greyed.
class ZvDevicesConfigTreeModelParam : public TreeParamsBaseModel::Param
{
public:
    bool isReadOnly(TreeParamsBaseItem *) const override { return true; }
    bool keepsBackground(TreeParamsBaseItem *) const override { return true; }
    QVariant displayData(TreeParamsBaseItem *record, int role) const override;

    static HLConfigDevice *deviceOf(const TreeParamsBaseItem *record);
    // The entry's live module while the connection polling holds it open,
    // else null.
    static QSharedPointer<XwMeas::Device> openModule(const HLConfigDevice *device);

protected:
    // The cell's text; `device` is never null.
    virtual QString text(const HLConfigDevice *device) const = 0;
    // Any other role of the cell (background, foreground, ...).
    virtual QVariant otherData(const HLConfigDevice *device, int role) const;
};
