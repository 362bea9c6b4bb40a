#pragma once

struct ReportSchemeNode;
class ReportPdfPage;

// A logic scheme drawn into the PDF at the cursor, whole on one page: at
// its natural size, or scaled down to the page when it is wider or taller.
class ReportPdfScheme
{
public:
    static void draw(const ReportSchemeNode &root, ReportPdfPage &page);
    // The height draw() will take.
    static double height(const ReportSchemeNode &root, const ReportPdfPage &page);
};
