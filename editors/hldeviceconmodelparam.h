#pragma once

#include "uikit/treeparamsbasemodel.h"
#include "xwmeas/xwerror.h"

class HLDeviceConBaseModel;

// A column of a detected-devices tree: the device's name with its check box
// and presence icon, or how it stands to the configuration as text.
class HLDeviceConModelParam : public TreeParamsBaseModel::Param
{
public:
    enum Kind { Name, State };

    HLDeviceConModelParam(HLDeviceConBaseModel *model, Kind kind);

    QString name() const override;
    // Read-only but for the check box, which the check role writes.
    bool isReadOnly(TreeParamsBaseItem *record) const override;
    bool keepsBackground(TreeParamsBaseItem *) const override { return true; }
    bool isCheckable(TreeParamsBaseItem *record) const override;
    int checkState(TreeParamsBaseItem *record) const override;
    bool setCheckState(TreeParamsBaseItem *record, int state) override;
    bool changesCell() const override { return true; }
    QString toolTip(TreeParamsBaseItem *record) const override;
    QVariant displayData(TreeParamsBaseItem *record, int role) const override;

    // "Connection Error" and the like, for a device whose state has an error.
    static QString errorText(const XwError &error);

private:
    HLDeviceConBaseModel *m_model;
    Kind m_kind;
};
