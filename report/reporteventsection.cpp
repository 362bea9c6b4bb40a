/*
 * Turns each event of a module into a subsection with its enabled flag and a logic-scheme tree of
 * ReportSchemeNode. element walks the scheme recursively from the event's base element. A null
 * input becomes an unconnected box, a measurement condition becomes a leaf, and any other element
 * becomes a gate whose inputs are followed in their own order. Conditions are named through the
 * resolved references when `refs` is given.
 */
#include "report/reporteventsection.h"

#include "hlconfig/hlconfigchannelzvref.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "report/reportformat.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeascondtype.h"

using namespace XwMeas;

namespace {

ReportSchemeNode unconnected()
{
    ReportSchemeNode node;
    node.kind = ReportSchemeNode::Kind::Unconnected;
    node.title = ReportEventSection::tr("not connected");
    return node;
}

ReportSchemeNode condition(const ZvLogicElementConfigMeasCond *cond, const HLConfigChannelZvRefsCtl *refs)
{
    ReportSchemeNode node;
    node.kind = ReportSchemeNode::Kind::Condition;
    // Without a condition type the title falls back to the generic label.
    node.title = cond->condType() ? cond->condType()->displayName() : ReportEventSection::tr("Measurement Condition");
    const ZvConfigRefMeas *ref = cond->measRef();
    // Lookup happens only when references were given.
    const HLConfigChannelZvRef *resolved = refs ? refs->refFor(ref) : nullptr;
    // Three cases: no measurement selected, which is marked unresolved; a resolved reference,
    // which is named as the editors name it; and otherwise only the numbers, shown one-based.
    if (!ref->isValid()) {
        node.lines << ReportEventSection::tr("Measurement not selected");
        node.unresolved = true;
    } else if (resolved) {
        node.lines << resolved->deviceText() << resolved->channelText();
        // A reference that resolves but points to no channel is still marked unresolved.
        node.unresolved = !resolved->channel();
    } else {
        // A configuration outside a document: only the numbers are known.
        node.lines << ReportEventSection::tr("Channel %1, measurement %2").arg(ref->channel() + 1).arg(ref->measNum() + 1);
    }
    return node;
}

ReportSchemeNode element(const ZvLogicElementConfig *e, const HLConfigChannelZvRefsCtl *refs)
{
    // A missing input still gets its own box, so the diagram shows the gap.
    if (!e)
        return unconnected();
    if (const auto *cond = qobject_cast<const ZvLogicElementConfigMeasCond *>(e))
        return condition(cond, refs);
    ReportSchemeNode node;
    node.kind = ReportSchemeNode::Kind::Gate;
    node.title = e->type()->displayName();
    // Recursion goes as deep as the scheme; each input's subtree is built before the next input is
    // taken.
    for (const ZvLogicElementConfig *input : e->inputs())
        node.inputs.push_back(element(input, refs));
    return node;
}

} // namespace

void ReportEventSection::append(const ZvEventsConfig &events, const HLConfigChannelZvRefsCtl *refs,
                                QList<ReportBlock> &blocks)
{
    blocks << ReportBlock::titled(ReportBlock::Kind::Section, tr("Events"));
    if (events.events().isEmpty()) {
        blocks << ReportBlock::note(tr("This module has no events."));
        return;
    }
    for (const ZvEventConfig *event : events.events()) {
        blocks << ReportBlock::titled(ReportBlock::Kind::Subsection, event->fullName());
        blocks << ReportBlock::fieldList({{tr("Enabled"), ReportFormat::yesNo(event->isEnabled())}});
        const ZvLogicElementConfig *base = event->scheme()->baseElement();
        // An event without a base element gets a note instead of a diagram, and the loop moves on
        // to the next event.
        if (!base) {
            blocks << ReportBlock::note(tr("The logic scheme is empty."));
            continue;
        }
        ReportBlock scheme = ReportBlock::titled(ReportBlock::Kind::Scheme, event->fullName());
        // The root is the event itself, with the base element as its only input.
        scheme.scheme.kind = ReportSchemeNode::Kind::Event;
        scheme.scheme.title = event->shortName();
        if (!event->customName().isEmpty())
            scheme.scheme.lines << event->customName();
        scheme.scheme.inputs.push_back(element(base, refs));
        blocks << scheme;
    }
}
