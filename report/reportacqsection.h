#pragma once

#include <QCoreApplication>
#include <QList>

#include "report/reportcontent.h"

class ReportFormat;

namespace XwMeas {
class ZvAcqConfig;
}

// The acquisition part of a module's report: every enabled channel with its
// transducer and phase trigger, every measurement of those channels with its
// filters and limits, and both setpoints of each in the measurement's unit.
// Disabled channels are only named: the module ignores what they hold.
class ReportAcqSection
{
    Q_DECLARE_TR_FUNCTIONS(ZvReport)
public:
    static void append(const XwMeas::ZvAcqConfig &acq, const ReportFormat &format, QList<ReportBlock> &blocks);
};
