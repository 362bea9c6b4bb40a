/*
 * Breaks report text into lines for the PDF. wrap() fills each newline-separated paragraph
 * greedily, word by word, and passes any word wider than the width to cutWord(), which splits it
 * into the longest prefixes that fit. widestWord() gives the narrowest column that needs no such
 * cut.
 */
#include "report/reportpdftext.h"

#include <QFontMetricsF>

namespace {

// Appends the lines of a word too wide for one line; returns the rest.
QString cutWord(QString word, const QFontMetricsF &metrics, double width, QStringList &lines)
{
    // Each pass tries shorter prefixes from size-1 downwards and cuts the first that fits. n never
    // drops below 1, so at least one character is cut each time, even when a single glyph is wider
    // than the width, and the loop always ends.
    while (word.size() > 1 && metrics.horizontalAdvance(word) > width) {
        qsizetype n = word.size() - 1;
        while (n > 1 && metrics.horizontalAdvance(word.left(n)) > width)
            --n;
        lines << word.left(n);
        word = word.mid(n);
    }
    return word;
}

} // namespace

namespace ReportPdfText {

QStringList wrap(const QString &text, const QFontMetricsF &metrics, double width)
{
    // A single line that fits goes back unchanged, with its blanks kept as they are.
    if (!text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(text) <= width)
        return {text};
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(candidate) <= width) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            // The remainder of a cut word starts the next line, so the words after it can still
            // join it.
            line = cutWord(word, metrics, width, lines);
        }
        // Appended even when empty, so an empty paragraph such as the middle of "a\n\nb" keeps its
        // blank line.
        lines << line;
    }
    return lines;
}

double widestWord(const QString &text, const QFontMetricsF &metrics)
{
    double widest = 0.0;
    // The same breaks as wrap(): a no-break space keeps a value with its unit.
    QString words = text;
    words.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const QString &word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace ReportPdfText
