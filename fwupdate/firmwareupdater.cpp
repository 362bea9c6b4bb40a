/*
 * Runs a batch firmware update. Each record, in order, is checked for a connected module with an
 * address, for an earlier duplicate and for an unchanged file; then its commissioning note is
 * prepared, the module is switched to boot mode through the controller and the injected run
 * callback is called. After the loop every entry whose switch was attempted is reconnected in one
 * call, its version is read back and compared with the file's version, and its note is finished
 * with the final error. Results begin as NotProcessed, so rows that the loop never reaches keep
 * that outcome.
 */
#include "fwupdate/firmwareupdater.h"

#include <QCoreApplication>
#include <QSet>

#include "devops/zvcommissioningnote.h"
#include "devops/zvdevicesconctrl.h"
#include "firmware/ferroprogram.h"
#include "firmware/firmwarefileparser.h"
#include "firmware/firmwareversion.h"
#include "firmware/fwsigningkey.h"
#include "firmware/qferrocommandline.h"
#include "firmware/qferroerror.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "modlink/zvmodule.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace {

// The entry's live module while it is connected.
XwMeas::ZvModule *connectedModule(const HLConfigDevice *device, QSharedPointer<XwMeas::Device> &keep)
{
    const QSharedPointer<HLConfigDeviceStateRef> state = device ? device->stateRef() : nullptr;
    if (!state || state->conState() != HLConfigDeviceStateRef::Connected)
        return nullptr;
    // keep takes the shared device, so the raw module pointer stays valid while the caller holds
    // keep; any state other than Connected gives null.
    keep = state->device();
    return qobject_cast<XwMeas::ZvModule *>(keep.data());
}

QString versionOf(const XwMeas::Device *device)
{
    // The info object is owned here and deleted on return; only a ZvModuleInfo has a firmware
    // version, so any other kind gives an empty string.
    std::unique_ptr<XwMeas::DeviceInfo> info(device ? device->deviceInfo() : nullptr);
    const auto *zv = dynamic_cast<const XwMeas::ZvModuleInfo *>(info.get());
    return zv ? zv->firmwareVersion() : QString();
}

} // namespace

FirmwareUpdater::FirmwareUpdater(RunUtility run)
    : m_run(std::move(run)), m_program(FerroProgram::configured())
{
    XwError err;
    m_key = FwSigningKey::load(err);
}

int FirmwareUpdater::postSuccessWaitMs(bool last, int ports)
{
    // For example, a two-port module that is not last waits 10000 ms, and a one-port module that
    // is not last waits 0.
    return last || ports > 1 ? PostSuccessWaitMs : 0;
}

void FirmwareUpdater::showError(const QString &text, const XwError &err) const
{
    // With no callback set, failures reach only the results and err.
    if (m_showError)
        m_showError(text, err);
}

void FirmwareUpdater::checkFile(const FirmwareUpdateRecord &record, XwError &err) const
{
    FirmwareInfo info;
    parseFirmwareFile(record.fwFilePath(), m_key, err, info);
    // Parsing the file again catches a file changed since it was chosen; a parse error stands as
    // it is, and a mismatch adds fileChanged.
    if (err.isSuccess() && !(info == record.fwInfo()))
        err.add(QFerroError::fileChanged(record.fwFilePath()));
}

QList<FirmwareUpdater::ModuleResult> FirmwareUpdater::updateModules(ZvDevicesConCtrl *ctrl,
                                                                    const FirmwareUpdateRecords &records,
                                                                    XwError &err)
{
    QList<ModuleResult> results;
    // One NotProcessed result per record, so the row index matches the record index even after an
    // early return or a break.
    for (const QSharedPointer<FirmwareUpdateRecord> &record : records)
        results.append({record, Outcome::NotProcessed, XwError(), QString()});
    if (records.isEmpty())
        return results;

    // Resolved before any switch, so a missing program leaves every module untouched and every row
    // NotProcessed.
    const QString program = FerroProgram::resolve(m_program);
    if (program.isEmpty()) {
        const XwError notFound = QFerroError::programNotFound(m_program);
        showError(QCoreApplication::translate("FirmwareUpdater", "Cannot start the firmware update"), notFound);
        err.add(notFound);
        return results;
    }

    QList<HLConfigDevice *> switched;
    QList<int> switchedRows;
    // Each switched module's line, written once its outcome is known.
    QHash<int, ZvCommissioningRecord> notes;
    // Keys carry an "a:" or "s:" prefix, so an address and a serial with the same text cannot
    // collide.
    QHash<QString, int> seen; // address or serial -> row
    for (int row = 0; row < results.size(); ++row) {
        ModuleResult &result = results[row];
        const FirmwareUpdateRecord &record = *result.record;
        XwError stepErr;

        QSharedPointer<XwMeas::Device> keep;
        XwMeas::ZvModule *module = connectedModule(record.configDevice(), keep);
        const QString address = module ? module->addressText() : QString();
        const QString serial = record.moduleSerial();
        const QString name = record.moduleDisplayName();
        if (!module || address.isEmpty()) {
            stepErr = QFerroError::moduleNotConnected(name);
        } else {
            const QStringList keys{QStringLiteral("a:") + address,
                                   serial.isEmpty() ? QString() : QStringLiteral("s:") + serial};
            // Looks up the address first, then the serial; the empty key of a module without a
            // serial is never stored, so it never matches.
            const int first = seen.value(keys[0], seen.value(keys[1], -1));
            if (first >= 0) {
                // A duplicate adds no error to err and skips the file check.
                result.outcome = Outcome::Duplicate;
                continue;
            }
            for (const QString &key : keys) {
                // Only keys longer than the bare prefix are stored, which leaves out the empty
                // serial key.
                if (key.size() > 2)
                    seen.insert(key, row);
            }
        }
        // The file is checked only for a module that passed the connection and duplicate checks.
        if (stepErr.isSuccess())
            checkFile(record, stepErr);
        if (stepErr.isError()) {
            showError(QCoreApplication::translate("FirmwareUpdater", "Cannot update the firmware of device '%1'").arg(name), stepErr);
            result.outcome = Outcome::Failed;
            result.error = stepErr;
            err.add(stepErr);
            // A failure before the switch moves on to the next module.
            continue;
        }

        const auto *info = dynamic_cast<const XwMeas::ZvModuleTypeInfo *>(module->type());
        const QStringList arguments = QFerroCommandLine::moduleArguments(
            address, info ? info->firmwareDeviceName() : QString(), serial, record.fwFilePath());
        // Without type info one port is assumed, so the default wait is zero unless the row is
        // last.
        const int ports = info ? info->portCount() : 1;
        ZvCommissioningRecord note = ZvCommissioningNote::forModule(ZvCommissioningRecord::firmwareUpdate(), module);
        note.instance = record.configDevice()->instanceText();
        note.firmwareFile = record.fwFilePath();
        note.firmwareFileVersion = record.fwInfo().versionText;
        notes.insert(row, note);
        // Releases this loop's hold on the live device before the switch.
        keep.reset();

        // Whatever the switch's outcome, the module is connected again.
        switched.append(record.configDevice());
        switchedRows.append(row);
        // The entry is listed before the attempt, so a failed switch is reconnected as well.
        ctrl->devStartBootMode(record.configDevice(), stepErr);
        if (stepErr.isError()) {
            showError(QCoreApplication::translate("FirmwareUpdater", "Cannot switch device '%1' to boot mode").arg(name), stepErr);
            result.outcome = Outcome::Failed;
            result.error = stepErr;
            err.add(stepErr);
            // A failed switch ends the loop; the rows after it stay NotProcessed.
            break;
        }

        const bool last = row == results.size() - 1;
        // A set wait of 0 or more applies to every module; the default -1 uses postSuccessWaitMs,
        // which gives 10000 ms for the last row.
        const int wait = m_postSuccessWaitMs >= 0 ? m_postSuccessWaitMs : postSuccessWaitMs(last, ports);
        // stepErr is still a success here, so the result is exactly the run's result.
        stepErr.add(m_run(record, program, arguments, wait));
        result.outcome = stepErr.isSuccess() ? Outcome::Updated : Outcome::Failed;
        result.error = stepErr;
        err.add(stepErr);
    }

    if (switched.isEmpty())
        return results;
    // Every switched entry is reconnected in one call, after all runs are done.
    ctrl->devsOpenConnection(switched, m_reportConnectionErrors);
    for (int row : switchedRows) {
        ModuleResult &result = results[row];
        QSharedPointer<XwMeas::Device> keep;
        const XwMeas::ZvModule *module = connectedModule(result.record->configDevice(), keep);
        // versionAfter stays empty for a module that did not reconnect.
        if (module)
            result.versionAfter = versionOf(module);
        XwError after;
        bool notTaken = false;
        if (result.outcome != Outcome::Updated) {
            // Failed already; its error stands.
        } else if (!module) {
            const QSharedPointer<HLConfigDeviceStateRef> state = result.record->configDevice()->stateRef();
            // The entry's own connection error is preferred to a generic not-connected error.
            after = state && state->error().isError() ? state->error()
                                                       : QFerroError::moduleNotConnected(result.record->moduleDisplayName());
        } else if (compareVersions(parseVersion(result.versionAfter), result.record->fwInfo().version) != 0) {
            after = QFerroError::notUpdated(result.record->moduleDisplayName(), result.versionAfter,
                                            result.record->fwInfo().versionText);
            notTaken = true;
        }
        if (after.isError()) {
            result.outcome = Outcome::Failed;
            result.error = after;
            err.add(after);
        }
        // Logged before the user is told anything, so a message box left
        // open cannot hold the line back.
        ZvCommissioningRecord &note = notes[row];
        note.firmwareVersionAfter = result.versionAfter;
        // For a module that kept Updated, result.error is the run's successful result.
        ZvCommissioningNote::finish(note, result.error);
        // Only the version mismatch is shown here; a module that did not reconnect is reported
        // through the result and err.
        if (notTaken)
            showError(QCoreApplication::translate("FirmwareUpdater", "The firmware update of device '%1' did not take effect").arg(result.record->moduleDisplayName()),
                      after);
    }
    return results;
}
