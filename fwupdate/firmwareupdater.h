#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "firmware/fwrsapublickey.h"
#include "fwupdate/firmwareupdaterecord.h"
#include "xwmeas/xwerror.h"

class ZvDevicesConCtrl;

// Updates the marked modules one after another: each is switched to boot
// mode through the connection controller, the boot utility runs for it,
// and at the end every module whose switch was attempted is connected
// again and its firmware version read back.
//
// Before any module is switched the program is resolved to an absolute
// path; when it cannot be found nothing is switched. Each module starts
// with a fresh error: a failed utility run on one module neither skips nor
// hides the next; a failed boot-mode switch stops the loop (the rest are
// not processed). A module is switched only while it is connected and has
// an address; a module listed twice (same address or serial) is updated
// once; the chosen file is checked again just before its module is
// switched. GUI thread: the switches and the reconnection wait in local
// event loops, the utility runs through `run`.
class FirmwareUpdater
{
public:
    enum class Outcome { Updated, Failed, NotProcessed, Duplicate };

    struct ModuleResult
    {
        QSharedPointer<FirmwareUpdateRecord> record;
        Outcome outcome = Outcome::NotProcessed;
        XwError error;
        QString versionAfter;
    };

    // Runs the utility `program` with `arguments` (after the output format)
    // for the module of `record`; the result of the run.
    using RunUtility = std::function<XwError(const FirmwareUpdateRecord &record, const QString &program,
                                             const QStringList &arguments, int postSuccessWaitMs)>;
    // Tells the user of a failure the utility's own run has not shown.
    using ShowError = std::function<void(const QString &text, const XwError &err)>;

    static constexpr int PostSuccessWaitMs = 10000;

    explicit FirmwareUpdater(RunUtility run);

    void setProgram(const QString &program) { m_program = program; }
    void setShowError(ShowError show) { m_showError = std::move(show); }
    void setKey(const FwRsaPublicKey &key) { m_key = key; }
    // -1 (default): 10 s for the last module and for modules with more than
    // one network port, else none.
    void setPostSuccessWaitMs(int ms) { m_postSuccessWaitMs = ms; }
    void setReportConnectionErrors(bool report) { m_reportConnectionErrors = report; }

    // One result per record, in order. `err` takes the first failure.
    QList<ModuleResult> updateModules(ZvDevicesConCtrl *ctrl, const FirmwareUpdateRecords &records, XwError &err);

    static int postSuccessWaitMs(bool last, int ports);

private:
    void showError(const QString &text, const XwError &err) const;
    void checkFile(const FirmwareUpdateRecord &record, XwError &err) const;

    RunUtility m_run;
    ShowError m_showError;
    QString m_program;
    FwRsaPublicKey m_key;
    int m_postSuccessWaitMs = -1;
    bool m_reportConnectionErrors = true;
};
