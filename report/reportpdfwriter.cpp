/*
 * Renders a ReportContent as a PDF. render() walks the blocks in order and hands each kind to a
 * drawing helper. All helpers share one ReportPdfPage, which holds the vertical position. Before a
 * heading is drawn, keptWithHeading() estimates how much of what follows must share its page, so
 * the page break can come before the heading rather than after it. A progress callback is checked
 * before each block and can stop the run.
 */
#include "report/reportpdfwriter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "report/reporterrors.h"
#include "report/reportpdfpage.h"
#include "report/reportpdfscheme.h"
#include "report/reportpdftable.h"
#include "report/reportpdftext.h"

namespace {

using Style = ReportPdfPage::Style;

// What a heading keeps on its page: the fields, notes and drawings that
// follow it (an event's state and scheme), or the start of a table.
double keptWithHeading(const QList<ReportBlock> &blocks, qsizetype next, const ReportPdfPage &page,
                       ReportPdfScheme &schemes)
{
    // Only an estimate: each field counts as one body line whatever its wrapping. For example, a
    // section followed by three fields, a note and a table reserves 3 body lines + 6 pt, one
    // italic line + 6 pt, then 4 small lines, and stops at the table.
    double height = 0.0;
    for (qsizetype i = next; i < blocks.size(); ++i) {
        const ReportBlock &block = blocks.at(i);
        switch (block.kind) {
        case ReportBlock::Kind::Fields:
            height += block.fields.size() * page.lineHeight(Style::Body) + page.pt(6);
            break;
        case ReportBlock::Kind::Note:
            height += page.lineHeight(Style::Italic) + page.pt(6);
            break;
        case ReportBlock::Kind::Scheme:
            height += schemes.height(block.scheme);
            break;
        case ReportBlock::Kind::Table:
            // A table contributes only its first 4 small lines, since the table itself continues
            // across pages.
            return height + 4 * page.lineHeight(Style::Small);
        case ReportBlock::Kind::Subsection:
            // A section's heading stays with its first subsection's.
            if (i != next)
                return height;
            height += page.lineHeight(Style::Subsection) + page.pt(9);
            break;
        // Any other block, such as a chapter or another section, ends what the heading keeps.
        default:
            return height;
        }
    }
    return height;
}

// A heading is never left alone at the foot of a page.
void drawHeading(const QString &text, Style style, double spaceAbove, double kept, ReportPdfPage &page)
{
    const QStringList lines = ReportPdfText::wrap(text, page.metrics(style), page.width());
    const double height = lines.size() * page.lineHeight(style);
    // The request is capped at one page's content height, so a long run of kept blocks never asks
    // for more room than a page has.
    page.ensure(qMin(spaceAbove + height + kept, page.contentHeight()));
    // Space above is not added at the top of a page, so a heading there starts flush with the
    // content area.
    if (!page.atPageTop())
        page.advance(spaceAbove);
    page.drawLines(lines, style, 0.0, page.y());
    page.advance(height + page.pt(3));
}

void drawChapter(const QString &text, bool first, ReportPdfPage &page)
{
    // The first chapter is the title on the current page; each later chapter starts a new page.
    if (!first)
        page.newPage();
    const Style style = first ? Style::Title : Style::Chapter;
    if (first)
        page.advance(page.pt(40));
    const QStringList lines = ReportPdfText::wrap(text, page.metrics(style), page.width());
    page.drawLines(lines, style, 0.0, page.y());
    page.advance(lines.size() * page.lineHeight(style) + page.pt(2));
    // The rule under a chapter is drawn between save() and restore(), so its pen does not carry
    // into later drawing.
    QPainter &painter = page.painter();
    painter.save();
    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), page.pt(1.5)));
    painter.drawLine(QPointF(0.0, page.y()), QPointF(page.width(), page.y()));
    painter.restore();
    page.advance(page.pt(first ? 18 : 8));
}

void drawFields(const QList<QPair<QString, QString>> &fields, ReportPdfPage &page)
{
    const QFontMetricsF &metrics = page.metrics(Style::Body);
    double keyWidth = 0.0;
    for (const auto &field : fields)
        keyWidth = qMax(keyWidth, metrics.horizontalAdvance(field.first));
    // The key column is the widest key, capped at 35 % of the page, plus a 10 pt gap. Example: a
    // 500-wide page and a 200-wide key give a cap of 175, so keyWidth = 185 and valueWidth = 315.
    keyWidth = qMin(keyWidth, page.width() * 0.35) + page.pt(10);
    const double valueWidth = page.width() - keyWidth;
    const double pitch = page.lineHeight(Style::Body);
    for (const auto &field : fields) {
        // Keys wrap to the key column without its gap, which keeps the gap clear of text.
        const QStringList key = ReportPdfText::wrap(field.first, metrics, keyWidth - page.pt(10));
        const QStringList value = ReportPdfText::wrap(field.second, metrics, valueWidth);
        // A row is as tall as the longer of its wrapped key and value.
        const double height = qMax(key.size(), value.size()) * pitch;
        page.ensure(height);
        // The pen is set before keys (grey) and again before values (black) on every row.
        page.painter().setPen(QColor(0x44, 0x44, 0x44));
        page.drawLines(key, Style::Body, 0.0, page.y());
        page.painter().setPen(Qt::black);
        page.drawLines(value, Style::Body, keyWidth, page.y());
        page.advance(height);
    }
    page.advance(page.pt(6));
}

void drawNote(const QString &text, ReportPdfPage &page)
{
    const QStringList lines = ReportPdfText::wrap(text, page.metrics(Style::Italic), page.width());
    const double height = lines.size() * page.lineHeight(Style::Italic);
    page.ensure(height);
    page.drawLines(lines, Style::Italic, 0.0, page.y());
    page.advance(height + page.pt(6));
}

} // namespace

int ReportPdfWriter::render(const ReportContent &content, QIODevice *device, const ReportProgress &progress,
                            XwError &err)
{
    // When an error is already set, nothing is written to the device.
    if (err.isError())
        return 0;
    QPdfWriter writer(device);
    // 300 dpi with margins in millimetres, in the order left, top, right, bottom.
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 10),
                                     QPageLayout::Millimeter));
    writer.setTitle(content.title);
    writer.setCreator(QStringLiteral("ZV Configurator"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        err = ReportErrors::error(ReportErrors::CannotDraw);
        return 0;
    }
    ReportPdfPage page(writer, painter, content.runningHead);
    ReportPdfScheme schemes(page);
    bool first = true;
    const qsizetype total = content.blocks.size();
    for (qsizetype i = 0; i < total; ++i) {
        // The callback gets the block index and the block count. When it returns false, the
        // painter is ended and 0 comes back, with `err` left unset.
        if (progress && !progress(i, total)) {
            painter.end();
            return 0;
        }
        const ReportBlock &block = content.blocks.at(i);
        switch (block.kind) {
        case ReportBlock::Kind::Chapter:
            // Only the first chapter is drawn as the title; every later one starts a new page.
            drawChapter(block.text, first, page);
            first = false;
            break;
        case ReportBlock::Kind::Section:
            drawHeading(block.text, Style::Section, page.pt(10), keptWithHeading(content.blocks, i + 1, page, schemes),
                        page);
            break;
        case ReportBlock::Kind::Subsection:
            drawHeading(block.text, Style::Subsection, page.pt(6),
                        keptWithHeading(content.blocks, i + 1, page, schemes), page);
            break;
        case ReportBlock::Kind::Fields:
            drawFields(block.fields, page);
            break;
        case ReportBlock::Kind::Table:
            ReportPdfTable::draw(block.table, page);
            break;
        case ReportBlock::Kind::Note:
            drawNote(block.text, page);
            break;
        case ReportBlock::Kind::Scheme:
            schemes.draw(block.scheme);
            break;
        }
    }
    // A failure at end() is reported as CannotDraw, the same error as a failed begin().
    if (!painter.end()) {
        err = ReportErrors::error(ReportErrors::CannotDraw);
        return 0;
    }
    // The page count comes from the page object that did all the drawing.
    return page.pageCount();
}
