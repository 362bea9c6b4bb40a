/*
 * Declares the direction-and-type reference over another reference. It keeps the direction and
 * type it was built with, so dir(), dataType() and clone() can return or reproduce them without
 * reading the filters, which the dynamic list holds only as generic predicates.
 */
#pragma once

#include "hlconfig/hlconfigchannelsrefdynamiclist.h"

class HLChannelDataType;
class HLConfigChannelDirection;

// The channels of another reference with one direction and one data type.
class HLConfigChannelsRefDirType : public HLConfigChannelsRefDynamicList
{
    Q_OBJECT
public:
    HLConfigChannelsRefDirType(HLConfigChannelsRef *base, const HLConfigChannelDirection *dir,
                               const HLChannelDataType *type, QObject *parent = nullptr);

    const HLConfigChannelDirection *dir() const { return m_dir; }
    const HLChannelDataType *dataType() const { return m_type; }
    HLConfigChannelsRef *clone(QObject *parent) const override;

private:
    const HLConfigChannelDirection *m_dir;
    const HLChannelDataType *m_type;
};
