#pragma once

#include <QString>

#include "report/reportcontent.h"
#include "xwmeas/xwerror.h"

// Renders a report in the format its file name asks for and saves it
// atomically: a failed or canceled export leaves no file, and never a
// partial one, at the target.
class ReportExport
{
public:
    enum class Format { Unknown, Pdf, Html };

    struct Result
    {
        qint64 bytes = 0;
        // PDF only.
        int pages = 0;
    };

    // By the suffix, in any case: ".pdf" or ".html".
    static Format formatOf(const QString &path);
    // "pdf" or "html".
    static QString formatName(Format format);

    // A `progress` that stops the rendering gives the Canceled error.
    static Result write(const ReportContent &content, Format format, const QString &path,
                        const ReportProgress &progress, XwError &err);
};
