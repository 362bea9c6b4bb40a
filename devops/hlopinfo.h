#pragma once

#include <QMetaType>
#include <QString>

class HLCancelTrigger;
class HLOpTypeDescription;

// The user-visible operation a task stands for. Neither pointer is owned:
// the type is a static instance, the trigger lives as long as the operation.
struct HLOpInfo
{
    // Null: no operation.
    const HLOpTypeDescription *type = nullptr;
    // Identifies the running operation, e.g. "rovas_dev_op_wrcfg".
    QString id;
    // Null: the operation cannot be cancelled.
    HLCancelTrigger *cancelTrigger = nullptr;

    bool operator==(const HLOpInfo &other) const = default;
};

Q_DECLARE_METATYPE(HLOpInfo)
