#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The printable description of a configuration, built once from the
// document and rendered to HTML and to PDF alike, so both formats say the
// same. Plain values only: it is made on the document's thread and may be
// rendered on another.

// One box of an event's logic-scheme diagram and the boxes that feed its
// inputs, top to bottom.
struct ReportSchemeNode
{
    enum class Kind { Event, Gate, Condition, Unconnected };

    Kind kind = Kind::Unconnected;
    QString title;
    // Further lines under the title (event name, module, measurement).
    QStringList lines;
    // A condition whose measurement is not found in the configuration.
    bool unresolved = false;
    std::vector<ReportSchemeNode> inputs;
};

struct ReportTable
{
    QStringList header;
    QList<QStringList> rows;
};

struct ReportBlock
{
    enum class Kind {
        // A new part of the report (a module); the PDF starts it on a new page.
        Chapter,
        Section,
        Subsection,
        Fields,
        Table,
        Note,
        Scheme,
    };

    Kind kind = Kind::Note;
    QString text;
    QList<QPair<QString, QString>> fields;
    ReportTable table;
    ReportSchemeNode scheme;

    static ReportBlock titled(Kind kind, const QString &text)
    {
        ReportBlock block;
        block.kind = kind;
        block.text = text;
        return block;
    }
    static ReportBlock note(const QString &text) { return titled(Kind::Note, text); }
    static ReportBlock fieldList(const QList<QPair<QString, QString>> &fields)
    {
        ReportBlock block = titled(Kind::Fields, QString());
        block.fields = fields;
        return block;
    }
    static ReportBlock tableOf(const QStringList &header, const QList<QStringList> &rows)
    {
        ReportBlock block = titled(Kind::Table, QString());
        block.table = {header, rows};
        return block;
    }
};

// What a caller may want to print about a module besides the report itself.
struct ReportModuleSummary
{
    QString instance;
    QString serial;
    // 8 lower-case hex digits; empty when the configuration could not be encoded.
    QString crc32;
    qsizetype imageSize = 0;
};

struct ReportContent
{
    QString title;
    // BCP 47 name of the report's language.
    QString language;
    // The foot line of every PDF page, the title of the HTML page.
    QString runningHead;
    QList<ReportBlock> blocks;
    QList<ReportModuleSummary> modules;
};

// Told between pieces of work how many of the report's blocks are done;
// answering false stops the rendering.
using ReportProgress = std::function<bool(qsizetype done, qsizetype total)>;
