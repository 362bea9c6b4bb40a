/*
 * Constructor of the abstract channel predicate; only forwards the parent.
 */
#include "hlconfig/hlconfigchannelsfilter.h"

HLConfigChannelsFilter::HLConfigChannelsFilter(QObject *parent)
    : QObject(parent)
{
}
