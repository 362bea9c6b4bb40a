#pragma once

#include "uikit/treeparamsbasemodel.h"

class HLDeviceConfigStateModel;

// A column of the configured devices in the synchronisation dialog: the
// entry's name with its state icon, or the state as text on its colour.
class HLDeviceConfigStateModelParam : public TreeParamsBaseModel::Param
{
public:
    enum Kind { Name, State };

    HLDeviceConfigStateModelParam(const HLDeviceConfigStateModel *model, Kind kind);

    QString name() const override;
    bool isReadOnly(TreeParamsBaseItem *) const override { return true; }
    bool keepsBackground(TreeParamsBaseItem *) const override { return true; }
    QString toolTip(TreeParamsBaseItem *record) const override;
    QVariant displayData(TreeParamsBaseItem *record, int role) const override;

private:
    const HLDeviceConfigStateModel *m_model;
    Kind m_kind;
};
