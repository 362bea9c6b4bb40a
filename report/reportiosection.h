#pragma once

#include <QCoreApplication>
#include <QList>

#include "report/reportcontent.h"

class HLConfigChannelZvRefsCtl;
class ReportFormat;

namespace XwMeas {
class ZvDinConfig;
class ZvDoutConfig;
}

// A module's relays with the events that switch and reset them, and its
// discrete inputs. All of them are listed, enabled or not: they are few,
// and a disabled relay is worth seeing on paper.
class ReportIoSection
{
    Q_DECLARE_TR_FUNCTIONS(ZvReport)
public:
    static void appendRelays(const XwMeas::ZvDoutConfig &dout, const HLConfigChannelZvRefsCtl *refs,
                             const ReportFormat &format, QList<ReportBlock> &blocks);
    static void appendInputs(const XwMeas::ZvDinConfig &din, QList<ReportBlock> &blocks);
};
