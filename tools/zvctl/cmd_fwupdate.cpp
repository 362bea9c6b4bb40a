// zvctl fw-update TARGET... (--file FW.zfw | --fw-dir DIR...): the firmware
// update of the configurator without its windows. Before any module is
// touched the files are parsed, every target's information is read, a file
// is chosen per module and the boot utility program is resolved; then each
// selected module is switched to boot mode, the utility runs for it, and
// afterwards the switched modules are connected again and their versions read.
#include <QCommandLineParser>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>

#include <memory>

#include "devops/hlbgtasklauncher.h"
#include "devops/hldevicesmonitor.h"
#include "devops/hlerrorindication.h"
#include "devops/hlopprogressindication.h"
#include "devops/zvdevicesconctrl.h"
#include "firmware/ferroprogram.h"
#include "firmware/fwsigningkey.h"
#include "firmware/qferroerror.h"
#include "fwupdate/ferroheadlessrun.h"
#include "fwupdate/firmwarefilesearch.h"
#include "fwupdate/firmwareupdater.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvmoduleinfoblock.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctlmodulessession.h"
#include "tools/zvctl/zvctltarget.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "xwmeas/zvmoduletypes.h"

namespace {

// Everything reported for one TARGET argument, filled in stages. Argument parsing sets target and
// host, the connection pass sets info, adding to the document sets device, selection sets file and
// fileVersion, and the updater's results set result, error and versionAfter. result starts as
// not-processed and keeps that value when no stage changes it.
struct TargetState
{
    QString target;
    QString host;
    ZvModuleInfoBlock info;
    // -1 means the target is handled on its own. Otherwise this is the index into the target list
    // of the entry whose values report() shows for it. It is set during argument parsing for an
    // equal host address, and after the update when the outcome is Duplicate.
    int first = -1; // an earlier target naming the same module
    // Stays nullptr for a duplicate target, for a target whose connection or info read failed, and
    // for a target the document would not add; such targets skip selection and updating.
    HLConfigDevice *device = nullptr;
    QString file;
    QString fileVersion;
    QString result = QStringLiteral("not-processed");
    XwError error;
    QString versionAfter;
};

class FwUpdateCommand : public ZvctlCommand
{
public:
    FwUpdateCommand()
        : ZvctlCommand(QStringLiteral("fw-update"),
                       QStringLiteral("fw-update TARGET... (--file FW.zfw | --fw-dir DIR...) [--key PEM] "
                                      "[--select upgradable|all] [--ferro PROGRAM] [--post-success-wait MS] "
                                      "[--stall-timeout MS]"),
                       QStringLiteral("Update the firmware of modules through the boot utility: the newest fitting "
                                      "file per module, one module after another, then reconnect and read the "
                                      "version."))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        const QCommandLineOption fileOpt(QStringLiteral("file"), QStringLiteral("The one firmware file to use."),
                                         QStringLiteral("FW.zfw"));
        const QCommandLineOption dirOpt(QStringLiteral("fw-dir"),
                                        QStringLiteral("Look for firmware files under DIR (repeatable)."),
                                        QStringLiteral("DIR"));
        const QCommandLineOption keyOpt(QStringLiteral("key"), QStringLiteral("Public key the files are signed with."),
                                        QStringLiteral("PEM"));
        const QCommandLineOption selectOpt(QStringLiteral("select"),
                                           QStringLiteral("upgradable (default): modules with a newer file; all: "
                                                          "every module with a fitting file."),
                                           QStringLiteral("WHICH"), QStringLiteral("upgradable"));
        const QCommandLineOption ferroOpt(QStringLiteral("ferro"),
                                          QStringLiteral("Boot utility program (default: the setting, else ferro)."),
                                          QStringLiteral("PROGRAM"));
        const QCommandLineOption waitOpt(QStringLiteral("post-success-wait"),
                                         QStringLiteral("Wait after a successful run (ms; default 10000 for the last "
                                                        "module and multi-port modules, else 0)."),
                                         QStringLiteral("MS"));
        const QCommandLineOption stallOpt(QStringLiteral("stall-timeout"),
                                          QStringLiteral("Stop a utility that prints nothing for MS (default 120000)."),
                                          QStringLiteral("MS"));
        parser.addOptions({fileOpt, dirOpt, keyOpt, selectOpt, ferroOpt, waitOpt, stallOpt});
        parser.addPositionalArgument(QStringLiteral("TARGET"), QStringLiteral("Module address HOST[:502]"),
                                     QStringLiteral("TARGET..."));
        if (!parseArguments(parser, arguments))
            return usageError(parser.errorText());
        if (parser.positionalArguments().isEmpty())
            return usageError(QStringLiteral("fw-update needs at least one TARGET"));
        // Equal isSet values mean that neither option or both were given; exactly one source of
        // files is allowed.
        if (parser.isSet(fileOpt) == parser.isSet(dirOpt))
            return usageError(QStringLiteral("fw-update takes either --file or --fw-dir"));
        const QString select = parser.value(selectOpt);
        if (select != QLatin1String("upgradable") && select != QLatin1String("all"))
            return usageError(QStringLiteral("--select takes upgradable or all"));
        // -1 leaves the post-success wait to the updater's default, which the option help
        // describes. The stall timeout starts from FerroProgram's value.
        int waitMs = -1;
        int stallMs = FerroProgram::stallTimeoutMs();
        // parseMs keeps these defaults when an option is absent. The wait may be 0, but the stall
        // timeout needs at least 1 ms.
        if (!parseMs(parser, waitOpt, 0, waitMs) || !parseMs(parser, stallOpt, 1, stallMs))
            return usageError(QStringLiteral("--post-success-wait and --stall-timeout take 0..3600000 ms"));

        QList<TargetState> targets;
        for (const QString &text : parser.positionalArguments()) {
            ZvConnectionParams params;
            QString error;
            if (!ZvctlTarget::parseTarget(text, params, error))
                return usageError(error);
            if (params.port != 502)
                return usageError(QStringLiteral("%1: modules are reached on port 502").arg(text));
            TargetState state;
            state.target = text;
            state.host = params.host;
            for (int i = 0; i < targets.size(); ++i) {
                if (QHostAddress(targets[i].host) == QHostAddress(params.host) && targets[i].first < 0)
                    state.first = i;
            }
            targets.append(state);
        }

        // Everything that can fail without a module being touched.
        XwError err;
        // The key, the file records and the boot utility are all settled before any module is
        // contacted. The utility is only resolved when the earlier steps succeeded, so the first
        // error is the one kept. Any error here is reported with every target shown as
        // not-processed.
        const FwRsaPublicKey key = parser.isSet(keyOpt) ? FwSigningKey::loadFile(parser.value(keyOpt), err)
                                                        : FwSigningKey::load(err);
        FirmwareFileRecords files;
        if (parser.isSet(fileOpt))
            files = FirmwareFileSearch::loadFile(parser.value(fileOpt), key, err);
        else
            files = FirmwareFileSearch::findFiles(parser.values(dirOpt), key);
        const QString program = parser.isSet(ferroOpt) ? parser.value(ferroOpt) : FerroProgram::configured();
        if (err.isSuccess() && FerroProgram::resolve(program).isEmpty())
            err = QFerroError::programNotFound(program);
        if (err.isError())
            return report(targets, err);

        // One connection per distinct module, used to read its info block. A failure marks only
        // that target as failed, and the remaining targets are still read.
        for (TargetState &t : targets) {
            if (t.first >= 0)
                continue;
            ZvConnectionParams params;
            params.host = t.host;
            auto link = ZvctlTarget::connect(params, t.error);
            if (t.error.isSuccess())
                link->readModuleInfoBlock(t.info, t.error);
            if (t.error.isError())
                t.result = QStringLiteral("failed");
        }

        // The program's own machinery, headless.
        HLErrorIndication::instance();
        // Each singleton is obtained before the document and controller are built. The monitor
        // started here is stopped during the shutdown at the end of run.
        HLOpProgressIndication::instance();
        HLBgTaskLauncher::instance();
        HLDevicesMonitor::instance()->start();
        auto doc = std::make_unique<HLConfig>();
        auto ctrl = std::make_unique<ZvDevicesConCtrl>();
        ctrl->setReportResults(false);
        // The controller works on this document's devices, so it must be destroyed before the
        // document; the shutdown order below keeps to that.
        ctrl->setDevicesCtl(doc->devicesCtl());
        QList<HLConfigDevice *> devices;
        for (TargetState &t : targets) {
            if (t.first >= 0 || t.error.isError())
                continue;
            // The module type is looked up from the four codes in the info block. The device
            // reference combines that type with the serial, the firmware version before the update
            // and the target's address.
            const XwMeas::ZvModuleTypeInfo *type =
                XwMeas::moduleTypeFor(t.info.typeCode, t.info.modificationCode, t.info.revision, t.info.systemCode);
            const XwMeas::ZvDeviceRefIpAddr ref(XwMeas::ZvModuleInfo(type, t.info.serial, t.info.firmwareVersion),
                                                QHostAddress(t.host));
            // A failed add leaves device null with the reason in t.error. The target then skips
            // selection and keeps not-processed, but report() still adds its error, so the exit is
            // a failure.
            t.device = doc->devicesCtl()->addDevice(ref, t.error);
            if (t.device)
                devices.append(t.device);
        }
        ctrl->openConnection(devices, false);

        FirmwareUpdateRecords selected;
        QHash<HLConfigDevice *, QSharedPointer<FirmwareUpdateRecord>> byDevice;
        // Records are indexed by configuration device so each target finds its own. When a device
        // has no record, the target takes the device state's error if there is one, else a
        // not-connected error.
        for (const QSharedPointer<FirmwareUpdateRecord> &record : FirmwareUpdateRecord::forDevices(devices, files))
            byDevice.insert(record->configDevice(), record);
        for (TargetState &t : targets) {
            if (!t.device)
                continue;
            const QSharedPointer<FirmwareUpdateRecord> record = byDevice.value(t.device);
            if (!record) {
                const QSharedPointer<HLConfigDeviceStateRef> state = t.device->stateRef();
                t.error = state && state->error().isError() ? state->error()
                                                             : QFerroError::moduleNotConnected(t.device->displayName());
                t.result = QStringLiteral("failed");
                continue;
            }
            t.file = record->fwFilePath();
            t.fileVersion = record->fwInfo().versionText;
            // NoFile means no fitting file was found. With --select all, every other status is
            // selected; with upgradable, only NewVersion is. For example, a module already at the
            // file's version ends as not-selected by default but is updated with --select all.
            if (record->status() == FirmwareUpdateRecord::NoFile) {
                t.result = QStringLiteral("no-file");
            } else if (select == QLatin1String("all") || record->status() == FirmwareUpdateRecord::NewVersion) {
                record->setSelected(true);
                selected.append(record);
            } else {
                t.result = QStringLiteral("not-selected");
            }
        }

        // The updater runs the boot utility through this callback. It supplies the program,
        // arguments and wait, while the stall timeout is captured from the options.
        FirmwareUpdater updater([stallMs](const FirmwareUpdateRecord &, const QString &prog, const QStringList &args,
                                          int wait) { return FerroHeadlessRun::run(prog, args, wait, stallMs); });
        updater.setProgram(program);
        updater.setKey(key);
        updater.setPostSuccessWaitMs(waitMs);
        updater.setReportConnectionErrors(false);
        XwError updateErr;
        const QList<FirmwareUpdater::ModuleResult> results = updater.updateModules(ctrl.get(), selected, updateErr);
        // Each result is matched to the targets with the same device, and its outcome becomes the
        // result text. A Duplicate outcome turns the target into a duplicate of the earlier target
        // with the same serial, so report() shows that target's values. When no such target is
        // found, first stays -1.
        for (const FirmwareUpdater::ModuleResult &result : results) {
            for (TargetState &t : targets) {
                if (t.device != result.record->configDevice())
                    continue;
                t.error = result.error;
                t.versionAfter = result.versionAfter;
                switch (result.outcome) {
                case FirmwareUpdater::Outcome::Updated:
                    t.result = QStringLiteral("updated");
                    break;
                case FirmwareUpdater::Outcome::Failed:
                    t.result = QStringLiteral("failed");
                    break;
                case FirmwareUpdater::Outcome::NotProcessed:
                    t.result = QStringLiteral("not-processed");
                    break;
                case FirmwareUpdater::Outcome::Duplicate:
                    t.first = firstWithSerial(targets, t);
                    break;
                }
            }
        }

        // Connections are closed first. Background tasks are then stopped, the monitor is stopped,
        // and the tasks are waited for. The controller is destroyed before the document whose
        // devices controller it was given.
        ctrl->allDevsCloseConnection();
        HLBgTaskLauncher::instance()->stopAll();
        HLDevicesMonitor::instance()->stop();
        HLBgTaskLauncher::instance()->waitAll();
        ctrl.reset();
        doc.reset();
        // An empty XwError as the earlier error makes report() show each target's own result, not
        // not-processed for all.
        return report(targets, XwError());
    }

private:
    // With the option absent, this returns true and out keeps its default. With the option
    // present, the value must be an integer in min..3600000. For example, "0" passes for the wait
    // (min 0) but fails for the stall timeout (min 1), and "abc" fails because ok is false.
    static bool parseMs(const QCommandLineParser &parser, const QCommandLineOption &opt, int min, int &out)
    {
        if (!parser.isSet(opt))
            return true;
        bool ok = false;
        out = parser.value(opt).toInt(&ok);
        return ok && out >= min && out <= 3600000;
    }

    // Returns the index of the first other target, in list order, that is not a duplicate itself
    // and has the same serial. The target itself is skipped by address, and -1 is returned when
    // there is no match.
    static int firstWithSerial(const QList<TargetState> &targets, const TargetState &dup)
    {
        for (int i = 0; i < targets.size(); ++i) {
            if (&targets[i] != &dup && targets[i].first < 0 && targets[i].info.serial == dup.info.serial)
                return i;
        }
        return -1;
    }

    // Always the JSON; exit 1 with the first failure's line unless every
    // selected module was updated.
    static int report(QList<TargetState> &targets, const XwError &before)
    {
        QJsonArray modules;
        int updated = 0;
        int failed = 0;
        XwError first = before;
        for (TargetState &t : targets) {
            // A duplicate row shows the values of the target it points at, but only non-duplicates
            // are counted, so updated and failed count modules rather than arguments. When there
            // is an earlier error, every row reads not-processed and both counts stay 0.
            const TargetState &shown = t.first >= 0 ? targets[t.first] : t;
            const QString result = before.isError() ? QStringLiteral("not-processed") : shown.result;
            if (result == QLatin1String("failed") && t.first < 0) {
                ++failed;
                first.add(shown.error);
            }
            if (result == QLatin1String("updated") && t.first < 0)
                ++updated;
            // A not-processed module that carries an error of its own, such as one the document
            // would not add, also makes the exit a failure.
            if (result == QLatin1String("not-processed") && t.first < 0 && before.isSuccess())
                first.add(shown.error);
            modules.append(QJsonObject{
                {QStringLiteral("target"), t.target},
                {QStringLiteral("serial"), shown.info.serial},
                {QStringLiteral("versionBefore"), shown.info.firmwareVersion},
                {QStringLiteral("file"), shown.file},
                {QStringLiteral("fileVersion"), shown.fileVersion},
                {QStringLiteral("result"), result},
                {QStringLiteral("error"), ZvctlModulesSession::errorJson(shown.error)},
                {QStringLiteral("versionAfter"), shown.versionAfter},
            });
        }
        // The JSON is printed before the collected error goes to fail(); printJson's exit code is
        // returned only when nothing failed.
        const int printed = printJson(QJsonObject{{QStringLiteral("modules"), modules},
                                                  {QStringLiteral("updated"), updated},
                                                  {QStringLiteral("failed"), failed}});
        if (first.isError())
            return fail(first);
        // A module left not processed without an error of its own was
        // stopped by an earlier failure, which is reported above.
        return printed;
    }
};

FwUpdateCommand command;

} // namespace
