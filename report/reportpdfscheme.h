#pragma once

#include <optional>

#include "report/reportschemelayout.h"

struct ReportSchemeNode;
class ReportPdfPage;

// Logic schemes drawn into the PDF at the cursor, each whole on one page: at
// its natural size, or scaled down to the page when wider or taller. The
// layout asked for by height() serves the draw() that follows.
class ReportPdfScheme
{
public:
    explicit ReportPdfScheme(ReportPdfPage &page);

    // The height draw() will take.
    double height(const ReportSchemeNode &root);
    void draw(const ReportSchemeNode &root);

private:
    const ReportSchemeLayout &layoutOf(const ReportSchemeNode &root);
    double scaleOf(QSizeF size) const;

    ReportPdfPage &m_page;
    const ReportSchemeNode *m_root = nullptr;
    std::optional<ReportSchemeLayout> m_layout;
};
