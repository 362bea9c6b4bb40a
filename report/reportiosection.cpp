/*
 * Adds a module's relays and its discrete inputs to a block list. Each part is a Section heading
 * followed by either a table with one row per channel or a note when there are no channels. Event
 * references become the resolved reference text when the references controller knows them, or
 * otherwise a 1-based "Event N".
 */
#include "report/reportiosection.h"

#include "hlconfig/hlconfigchannelzvref.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "report/reportformat.h"
#include "xwmeas/units.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvdinconfig.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zvdoutnormalopstate.h"

using namespace XwMeas;

namespace {

QString orNone(const QString &text)
{
    // Shows the "not applicable" dash in place of an empty custom name.
    return text.isEmpty() ? ReportFormat::none() : text;
}

QString eventText(const ZvConfigRefEvent *ref, const HLConfigChannelZvRefsCtl *refs)
{
    // An invalid reference shows the dash before any lookup is tried.
    if (!ref->isValid())
        return ReportFormat::none();
    // A null refs, or a reference that refFor cannot resolve, falls through to the numbered text.
    if (const HLConfigChannelZvRef *resolved = refs ? refs->refFor(ref) : nullptr)
        return resolved->fullText();
    // Event numbers are 0-based in the configuration and 1-based on paper: eventNum 0 prints as
    // "Event 1".
    return ReportIoSection::tr("Event %1").arg(ref->eventNum() + 1);
}

} // namespace

void ReportIoSection::appendRelays(const ZvDoutConfig &dout, const HLConfigChannelZvRefsCtl *refs,
                                   const ReportFormat &format, QList<ReportBlock> &blocks)
{
    blocks << ReportBlock::titled(ReportBlock::Kind::Section, tr("Relays"));
    QList<QStringList> rows;
    // The order of the Discrete outputs tab: low-power relays first.
    for (const QList<ZvDoutChannelConfig *> *list : {&dout.lowPower(), &dout.highPower()}) {
        for (const ZvDoutChannelConfig *relay : *list) {
            // Channel numbers are shown 1-based. The translation context strings "value" and
            // "column" keep the cell text "Latching" and the column title "Latching" apart for
            // translators.
            rows << QStringList{QString::number(relay->number() + 1),
                                relay->kind()->displayName(),
                                orNone(relay->customName()),
                                ReportFormat::yesNo(relay->isEnabled()),
                                relay->normalState()->displayName(),
                                relay->initialState() ? tr("Alarm") : tr("Normal"),
                                relay->isLatching() ? tr("Latching", "value") : tr("Non-Latching"),
                                format.value(relay->delay(), Units::Time::ms()),
                                eventText(relay->controlEvent(), refs),
                                eventText(relay->resetEvent(), refs)};
        }
    }
    // Rows stay empty only when both relay lists are empty.
    if (rows.isEmpty()) {
        blocks << ReportBlock::note(tr("This module has no relays."));
        return;
    }
    blocks << ReportBlock::tableOf({tr("No."), tr("Kind"), tr("Name"), tr("Enabled"), tr("Normal state"),
                                    tr("Initial state"), tr("Latching", "column"), tr("Delay"), tr("Control event"),
                                    tr("Reset event")},
                                   rows);
}

void ReportIoSection::appendInputs(const ZvDinConfig &din, QList<ReportBlock> &blocks)
{
    blocks << ReportBlock::titled(ReportBlock::Kind::Section, tr("Discrete inputs"));
    QList<QStringList> rows;
    for (const ZvDinChannelConfig *input : din.channels())
        rows << QStringList{QString::number(input->number() + 1), orNone(input->customName()),
                            ReportFormat::yesNo(input->isEnabled())};
    if (rows.isEmpty()) {
        blocks << ReportBlock::note(tr("This module has no discrete inputs."));
        return;
    }
    blocks << ReportBlock::tableOf({tr("No."), tr("Name"), tr("Enabled")}, rows);
}
