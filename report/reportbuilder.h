#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include "report/reportcontent.h"

class HLConfig;

// Where the described configuration comes from, for the title page.
struct ReportSource
{
    // The file, or a description of the configuration when it has none.
    QString fileName;
    QDateTime created = QDateTime::currentDateTime();
    // Of numbers and dates; the texts follow the installed translations.
    QLocale locale;
};

// Describes a whole configuration document for print: a title page that
// lists every module with the checksum of its configuration image (so a
// printed report can be matched to a module), then one chapter per module.
// Reads the document, so it runs on the document's thread; the result is
// plain values that any thread may render.
class ReportBuilder
{
    Q_DECLARE_TR_FUNCTIONS(ZvReport)
public:
    static ReportContent build(const HLConfig &doc, const ReportSource &source);
};
