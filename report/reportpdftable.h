#pragma once

#include "report/reportcontent.h"

class ReportPdfPage;

// A table of the PDF: columns as wide as their content where the page
// allows, else narrowed down to their longest word and the rest shared out
// by need; rows that do not fit go to the next page under the header again.
class ReportPdfTable
{
public:
    static void draw(const ReportTable &table, ReportPdfPage &page);
};
