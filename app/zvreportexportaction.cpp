/*
 * Connects a menu action to a two-step export. chooseFile asks for a target path, starting from
 * the last report path or the document's own file name, and stores the choice. exportTo then
 * builds the report content on the calling thread and hands it to a ZvReportExportTask run by
 * HLOpRunner. It ends silently on cancel, shows an error on failure, or reports the module count
 * on success.
 */
#include "app/zvreportexportaction.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/qtranslationswitch.h"
#include "app/zvconfigstorage.h"
#include "app/zvreportexporttask.h"
#include "devops/hlerrorindication.h"
#include "devops/hloprunner.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "report/reportbuilder.h"
#include "report/reporterrors.h"
#include "uikit/hlmainwindowtracker.h"
#include "uikit/hluistatewidgetsettings.h"

static const char groupName[] = "ZvReportExport";
static const char lastFileKey[] = "LastReportFile";

ZvReportExportAction::ZvReportExportAction(QAction *action, ZvConfigStorage *storage, QObject *parent)
    : QObject(parent)
    , m_storage(storage)
{
    connect(action, &QAction::triggered, this, &ZvReportExportAction::exportReport);
}

QStringList ZvReportExportAction::fileFilters()
{
    return {tr("PDF document (*.pdf)"), tr("HTML page (*.html)")};
}

void ZvReportExportAction::exportReport()
{
    const QString path = chooseFile();
    if (!path.isEmpty())
        exportTo(path);
}

QString ZvReportExportAction::chooseFile() const
{
    HLUiStateWidgetSettings s{QLatin1String(groupName)};
    QString start = s.value(QLatin1String(lastFileKey)).toString();
    // With no remembered report path, the dialog starts beside the document, e.g. "plant.v2.cfg"
    // gives "plant.v2.pdf", since completeBaseName drops only the last suffix.
    if (start.isEmpty() && !m_storage->lastFile().isEmpty()) {
        const QFileInfo config(m_storage->lastFile());
        start = config.dir().filePath(config.completeBaseName() + QStringLiteral(".pdf"));
    }
    const QStringList filters = fileFilters();
    QString filter;
    QString path = QFileDialog::getSaveFileName(HLMainWindowTracker::instance()->current(), tr("Export Report"), start,
                                                filters.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return {};
    // A name typed without a suffix takes the chosen filter's.
    if (ReportExport::formatOf(path) == ReportExport::Format::Unknown)
        path += filter == filters.at(1) ? QStringLiteral(".html") : QStringLiteral(".pdf");
    // The stored path already carries the added suffix, so the next dialog starts on the real file
    // name.
    s.setValue(QLatin1String(lastFileKey), path);
    return path;
}

void ZvReportExportAction::exportTo(const QString &path)
{
    // The report's source label: a placeholder when the document has no file, and the native path
    // marked as unsaved when modified.
    QString file = m_storage->lastFile();
    if (file.isEmpty())
        file = tr("Working configuration");
    else if (HLConfigModificationTracker::instance()->isModified())
        file = tr("%1 (with unsaved changes)").arg(QDir::toNativeSeparators(file));
    const QString language = QTranslationSwitch::instance()->language();
    // An empty language setting falls back to the system locale for the report.
    const ReportSource source{file, QDateTime::currentDateTime(), language.isEmpty() ? QLocale::system() : QLocale(language)};
    ReportContent content = ReportBuilder::build(*m_storage->config(), source);
    // The module count is taken here because the content is moved into the task below.
    const qsizetype modules = content.modules.size();

    auto result = QSharedPointer<ReportExport::Result>::create();
    const HLFinishState state
        = HLOpRunner::run(new ZvReportExportTask(std::move(content), ReportExport::formatOf(path), path, result),
                          ZvReportExportTask::opTypeDescr(), ZvReportExportTask::opId(), true);
    // Cancellation shows up either as the runner's flag or as the report's own Canceled error;
    // both end without any message.
    const bool canceled = state.canceled
        || (state.error.type() == ReportErrors::type() && state.error.code() == ReportErrors::Canceled);
    if (canceled)
        return;
    if (state.error.isError()) {
        HLErrorIndication::instance()->showErrorMsg(tr("Cannot export the report"), state.error);
        return;
    }
    QMessageBox::information(HLMainWindowTracker::instance()->current(), tr("Export Report"),
                             tr("The report of %n module(s) has been saved to %1.", nullptr, int(modules))
                                 .arg(QDir::toNativeSeparators(path)));
}
