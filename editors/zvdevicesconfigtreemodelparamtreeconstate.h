#pragma once

#include <QBrush>

#include "editors/zvdevicesconfigtreemodelparam.h"

// "Connection state": the state the connection polling last published, as
// text on its colour. Text on a coloured background is white wherever black
// would be hard to read, so the state reads the same without colour.
class ZvDevicesConfigTreeModelParamTreeConState : public ZvDevicesConfigTreeModelParam
{
public:
    QString name() const override;
    QString toolTip(TreeParamsBaseItem *record) const override;

    // The state's text, translated in the tree model's context.
    static QString stateText(int conState);
    // The state's background; none for "No Connection".
    static QBrush stateBrush(int conState);

protected:
    QString text(const HLConfigDevice *device) const override;
    QVariant otherData(const HLConfigDevice *device, int role) const override;
};
