#pragma once

#include <QByteArray>

#include "report/reportcontent.h"

// The report as one self-contained HTML page (UTF-8): tables for the
// settings, inline SVG for the logic schemes, and print rules that start
// each module on a new page.
class ReportHtmlWriter
{
public:
    // Empty when `progress` stopped it.
    static QByteArray render(const ReportContent &content, const ReportProgress &progress);
};
