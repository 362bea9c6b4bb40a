#pragma once

#include <QString>

#include "hlconfig/hlconfigchannelsfilter.h"

// Channels of one kind, by the kind's type id.
class HLConfigChannelsFilterTypeID : public HLConfigChannelsFilter
{
    Q_OBJECT
public:
    explicit HLConfigChannelsFilterTypeID(const QString &typeId, QObject *parent = nullptr);

    QString typeId() const { return m_typeId; }
    bool accept(const HLConfigChannel *channel) const override;

private:
    QString m_typeId;
};
