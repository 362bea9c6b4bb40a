#pragma once

#include "editors/hlchannelsmodel.h"

namespace XwMeas {
class ZvDoutChannelType;
}

// The relays of one kind (low-power or high-power) of the modules shown by
// the module filter, with their switching settings and events.
class ZvDoutChannelsConfigModel : public HLChannelsModel
{
    Q_OBJECT
public:
    enum Column {
        EnabledColumn,
        ModuleColumn,
        ChannelColumn,
        CustomNameColumn,
        NormalStateColumn,
        InitialStateColumn,
        LatchingColumn,
        DelayColumn,
        ControlEventColumn,
        ResetEventColumn,
    };

    explicit ZvDoutChannelsConfigModel(const XwMeas::ZvDoutChannelType *kind, QObject *parent = nullptr);

    const XwMeas::ZvDoutChannelType *kind() const { return m_kind; }

    // High-power relays say on every header that they never reach the module.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const XwMeas::ZvDoutChannelType *m_kind;
};
