/*
 * Computes the relative luminance of sRGB colours, their contrast ratio, and the better of black
 * or white text for a background.
 */
#include "uikit/zvtextcontrast.h"

#include <QtMath>

static double linear(double channel)
{
    // Converts a gamma-encoded channel in 0..1 to linear light, using a straight segment for
    // values at or below 0.04045.
    return channel <= 0.04045 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
}

double ZvTextContrast::luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ZvTextContrast::ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The argument order does not matter; black against white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor ZvTextContrast::textOn(const QColor &background)
{
    const QColor black(Qt::black);
    // At a ratio of exactly 4.5, black is still chosen.
    return ratio(black, background) >= MinReadableRatio ? black : QColor(Qt::white);
}
