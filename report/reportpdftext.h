#pragma once

#include <QStringList>

class QFontMetricsF;

// Breaks text into lines no wider than a width: at blanks where it can,
// inside a word where a word alone is wider, so nothing runs past its column.
namespace ReportPdfText {

QStringList wrap(const QString &text, const QFontMetricsF &metrics, double width);
// The widest word: below it a column would have to cut words.
double widestWord(const QString &text, const QFontMetricsF &metrics);

} // namespace ReportPdfText
