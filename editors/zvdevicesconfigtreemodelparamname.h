#pragma once

#include "editors/zvdevicesconfigtreemodelparam.h"

// "Name": the module's own name, edited in place (F2), each change one
// undoable modification. Empty while the module is called by its type and
// address.
class ZvDevicesConfigTreeModelParamName : public ZvDevicesConfigTreeModelParam
{
public:
    QString name() const override;
    bool isReadOnly(TreeParamsBaseItem *) const override { return false; }
    bool changesRow() const override { return true; }
    int width() const override { return 160; }

protected:
    QString text(const HLConfigDevice *device) const override;
    QVariant otherData(const HLConfigDevice *device, int role) const override;
    bool setEditData(TreeParamsBaseItem *record, const QVariant &value, int role) override;
};
