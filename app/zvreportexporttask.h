#pragma once

#include <QSharedPointer>
#include <QString>

#include "devops/hlbgsingleshottask.h"
#include "report/reportcontent.h"
#include "report/reportexport.h"

class HLOpTypeDescription;

// Renders and saves a report in a worker thread. It takes the report's
// description, plain values made on the GUI thread, and never sees the
// document; what it wrote goes into `result`, which the GUI reads only
// after the task has finished. Cancel stops it between blocks, leaving no file.
class ZvReportExportTask : public HLBgSingleShotTask
{
    Q_OBJECT
public:
    ZvReportExportTask(ReportContent content, ReportExport::Format format, const QString &path,
                       const QSharedPointer<ReportExport::Result> &result);

    static const HLOpTypeDescription *opTypeDescr();
    static QString opId() { return QStringLiteral("zv_report_export"); }

public Q_SLOTS:
    void run(XwError &err) override;

private:
    const ReportContent m_content;
    const ReportExport::Format m_format;
    const QString m_path;
    QSharedPointer<ReportExport::Result> m_result;
};
