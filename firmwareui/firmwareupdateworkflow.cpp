/*
 * Ties the update dialog to the firmware updater. run shows the dialog modally and, only when it
 * is accepted, hands its marked records to updateModules. updateModules gives FirmwareUpdater two
 * callbacks: one runs a single module in a QFerroDialog and returns its result, the other shows
 * errors through the error indication. chooseFile yields a path that can be passed as the filePath
 * of run.
 */
#include "firmwareui/firmwareupdateworkflow.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "devops/hlerrorindication.h"
#include "firmwareui/firmwareupdatedialog.h"
#include "firmwareui/qferrodialog.h"
#include "fwupdate/firmwarefilesearch.h"
#include "fwupdate/firmwareupdater.h"
#include "uikit/hlmainwindowtracker.h"
#include "uikit/hluistatewidgetsettings.h"

void FirmwareUpdateWorkflow::run(QWidget *parent, ZvDevicesConCtrl *ctrl, const QString &filePath)
{
    FirmwareUpdateDialog dialog(parent, ctrl, filePath);
    // Any ending other than Accepted, Cancel or closing the window, ends the workflow without
    // touching a module.
    if (dialog.exec() != QDialog::Accepted)
        return;
    XwError err;
    updateModules(ctrl, dialog.selectedRecords(), err);
}

QList<FirmwareUpdater::ModuleResult> FirmwareUpdateWorkflow::updateModules(ZvDevicesConCtrl *ctrl,
                                                                           const FirmwareUpdateRecords &records,
                                                                           XwError &err)
{
    FirmwareUpdater updater([](const FirmwareUpdateRecord &record, const QString &program, const QStringList &args,
                               int waitMs) {
        // Each run is parented to the current top window rather than the caller's widget, so it
        // stays in front of whatever window is active at that moment.
        QFerroDialog ferro(HLMainWindowTracker::instance()->current(), args, waitMs, program);
        ferro.setWindowTitle(QCoreApplication::translate("FirmwareUpdateWorkflow", "%1: firmware update")
                                 .arg(record.moduleDisplayName()));
        // A successful run closes its dialog by itself; on failure it stays open so the user can
        // read the output and confirm with Ok.
        QObject::connect(&ferro, &QFerroDialog::successUpdateFinished, &ferro, &QDialog::close);
        ferro.exec();
        // The callback's result for this module is the run's final error state, read after the
        // modal loop has ended.
        return ferro.lastError();
    });
    updater.setShowError(
        [](const QString &text, const XwError &err) { HLErrorIndication::instance()->showErrorMsg(text, err); });
    return updater.updateModules(ctrl, records, err);
}

QString FirmwareUpdateWorkflow::fileDialogFilter()
{
    return QStringLiteral("%1 (%2)")
        .arg(QCoreApplication::translate("FirmwareUpdateWorkflow", "Module firmware"), FirmwareFileSearch::nameFilter());
}

QString FirmwareUpdateWorkflow::chooseFile(QWidget *parent)
{
    HLUiStateWidgetSettings s{QStringLiteral("ZvConfigurator")};
    const QString last = s.value(QStringLiteral("LastFwFile")).toString();
    const QString path = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("FirmwareUpdateWorkflow", "Firmware file selection"), last,
        fileDialogFilter());
    // A cancelled file dialog returns empty and leaves the remembered path as it was.
    if (path.isEmpty())
        return {};
    s.setValue(QStringLiteral("LastFwFile"), path);
    // Written out at once so the choice persists even if the application ends before the settings
    // object would flush.
    s.sync();
    return path;
}
