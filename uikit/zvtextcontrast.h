#pragma once

#include <QColor>

// Contrast between text and background colours, as the common accessibility
// rule measures it (relative luminance of sRGB colours, ratio from 1 to 21).
class ZvTextContrast
{
public:
    // The least ratio at which normal text counts as readable.
    static constexpr double MinReadableRatio = 4.5;

    static double luminance(const QColor &color);
    static double ratio(const QColor &a, const QColor &b);
    // Black when black text is readable on `background`, else white.
    static QColor textOn(const QColor &background);
};
