#pragma once

#include <QCoreApplication>
#include <QList>

#include "report/reportcontent.h"

class HLConfigChannelZvRefsCtl;

namespace XwMeas {
class ZvEventsConfig;
}

// The events of a module, each with its logic scheme as a diagram: the
// event at the right, the elements feeding it further left. Measurement
// conditions name their module and measurement as the editors do, through
// the document's resolved references when there are any.
class ReportEventSection
{
    Q_DECLARE_TR_FUNCTIONS(ZvReport)
public:
    static void append(const XwMeas::ZvEventsConfig &events, const HLConfigChannelZvRefsCtl *refs,
                       QList<ReportBlock> &blocks);
};
