/*
 * Renders a ReportContent to PDF or HTML bytes in memory and only then hands them to HLFile::save,
 * so nothing is written to the path until rendering has finished with no error and no stop
 * request. write() wraps the caller's progress callback to record whether it asked to stop, and
 * turns a stop into the Canceled error. File errors from HLFile come back as HLErrors codes, with
 * the saver's reason appended in parentheses.
 */
#include "report/reportexport.h"

#include <QBuffer>
#include <QFileInfo>

#include "hlconfig/hlerrors.h"
#include "hlconfig/hlfile.h"
#include "report/reporterrors.h"
#include "report/reporthtmlwriter.h"
#include "report/reportpdfwriter.h"

ReportExport::Format ReportExport::formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    if (suffix == QLatin1String("html"))
        return Format::Html;
    return Format::Unknown;
}

QString ReportExport::formatName(Format format)
{
    switch (format) {
    case Format::Pdf:
        return QStringLiteral("pdf");
    case Format::Html:
        return QStringLiteral("html");
    default:
        return QString();
    }
}

ReportExport::Result ReportExport::write(const ReportContent &content, Format format, const QString &path,
                                         const ReportProgress &progress, XwError &err)
{
    // An error already in err makes write do nothing and return an empty Result.
    Result result;
    if (err.isError())
        return result;
    bool stopped = false;
    // Records a stop request for use after rendering; with no progress callback it never asks to
    // stop.
    const ReportProgress watched = [&](qsizetype done, qsizetype total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    };
    QByteArray bytes;
    switch (format) {
    case Format::Pdf: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        result.pages = ReportPdfWriter::render(content, &buffer, watched, err);
        break;
    }
    case Format::Html:
        bytes = ReportHtmlWriter::render(content, watched);
        break;
    default:
        err = ReportErrors::error(ReportErrors::UnknownFormat, path);
        return result;
    }
    // An error set by the PDF renderer wins over Canceled. The HTML renderer never touches err, so
    // for HTML a stop shows up only through `stopped`.
    if (err.isSuccess() && stopped)
        err = ReportErrors::error(ReportErrors::Canceled);
    // Any error returns an empty Result, which drops the page count already taken from the PDF
    // renderer.
    if (err.isError())
        return {};

    QString reason;
    switch (HLFile::save(path, bytes, &reason)) {
    case HLFile::Result::Done:
        // On success the Result carries the size of the saved bytes together with the page count.
        result.bytes = bytes.size();
        return result;
    case HLFile::Result::CannotCreate:
        err = XwError(HLErrors::CannotCreateFile, HLErrors::type(),
                      QStringLiteral("%1 (%2)").arg(HLErrors::message(HLErrors::CannotCreateFile, path), reason));
        return {};
    default:
        err = XwError(HLErrors::CannotWriteFile, HLErrors::type(),
                      QStringLiteral("%1 (%2)").arg(HLErrors::message(HLErrors::CannotWriteFile, path), reason));
        return {};
    }
}
