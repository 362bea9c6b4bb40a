#pragma once

#include "report/reportcontent.h"
#include "xwmeas/xwerror.h"

class QIODevice;

// The report as an A4 PDF, drawn with Qt's painter on its PDF writer: text
// wrapped to the columns (long words cut rather than clipped), tables that
// continue on the next page under their header again, each module on a new
// page, logic schemes as vector drawings scaled down only when wider or
// taller than a page.
class ReportPdfWriter
{
public:
    // Writes to `device`, which is open for writing; returns the number of
    // pages. Sets `err` when the writer cannot paint; returns 0 when
    // `progress` stopped it (the device then holds an unfinished file).
    static int render(const ReportContent &content, QIODevice *device, const ReportProgress &progress, XwError &err);
};
