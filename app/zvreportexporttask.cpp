/*
 * Runs ReportExport::write as a single-shot background task. It turns the writer's progress
 * callbacks into percent updates and cancel checks. It copies the outcome into the shared result
 * when one was given.
 */
#include "app/zvreportexporttask.h"

#include <QCoreApplication>

#include "devops/hloptypedescription.h"
#include "devops/hlprogressstate.h"

namespace {

class ZvReportExportOpDescr : public HLOpTypeDescription
{
public:
    QString name() const override { return QCoreApplication::translate("ZvReportExportTask", "Export report"); }
};

} // namespace

ZvReportExportTask::ZvReportExportTask(ReportContent content, ReportExport::Format format, const QString &path,
                                       const QSharedPointer<ReportExport::Result> &result)
    : m_content(std::move(content))
    , m_format(format)
    , m_path(path)
    , m_result(result)
{
}

const HLOpTypeDescription *ZvReportExportTask::opTypeDescr()
{
    static const ZvReportExportOpDescr descr;
    return &descr;
}

void ZvReportExportTask::run(XwError &err)
{
    // Starting at -1 makes the first callback always report, even at 0 %.
    qint64 shown = -1;
    const ReportProgress progress = [&](qsizetype done, qsizetype total) {
        // In percent: a 200-module report has tens of thousands of blocks.
        const qint64 percent = total > 0 ? qint64(done) * 100 / total : 0;
        if (percent != shown) {
            shown = percent;
            setProgress(HLProgressState{percent, 100, QString()});
        }
        // Returning false tells the writer to stop.
        return !isCanceled();
    };
    const ReportExport::Result result = ReportExport::write(m_content, m_format, m_path, progress, err);
    if (m_result)
        *m_result = result;
}
