/*
 * Builds a dynamic list from two new parentless filters, one for direction and one for data type,
 * which therefore become children of the list. clone() rebuilds it with fresh filters from the
 * stored direction and type over the same base.
 */
#include "hlconfig/hlconfigchannelsrefdirtype.h"

#include "hlconfig/hlconfigchannelsfilterdatatype.h"
#include "hlconfig/hlconfigchannelsfilterdir.h"

HLConfigChannelsRefDirType::HLConfigChannelsRefDirType(HLConfigChannelsRef *base, const HLConfigChannelDirection *dir,
                                                       const HLChannelDataType *type, QObject *parent)
    : HLConfigChannelsRefDynamicList(base, {new HLConfigChannelsFilterDir(dir), new HLConfigChannelsFilterDataType(type)},
                                     parent)
    , m_dir(dir)
    , m_type(type)
{
}

HLConfigChannelsRef *HLConfigChannelsRefDirType::clone(QObject *parent) const
{
    return new HLConfigChannelsRefDirType(baseRef(), m_dir, m_type, parent);
}
