/*
 * Walks two logic element trees side by side and records their differences through the shared
 * recorder. compare() opens a "Logic scheme" scope and passes the base elements to element().
 * element() stops at once when same() finds equal subtrees. Otherwise it records a mismatched pair
 * as one formula-to-formula difference, compares a pair of measurement conditions field by field,
 * or descends into two same-shaped gates input by input.
 */
#include "confdiff/logicschemediff.h"

#include <QStringList>

#include <optional>

#include "confdiff/confdiffnames.h"
#include "confdiff/confdiffrecorder.h"
#include "xwmeas/zvlogicelementconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeascondtype.h"

using namespace XwMeas;

namespace {

const ZvLogicElementConfigMeasCond *asCondition(const ZvLogicElementConfig *element)
{
    return qobject_cast<const ZvLogicElementConfigMeasCond *>(element);
}

} // namespace

LogicSchemeDiff::LogicSchemeDiff(ConfDiffRecorder &recorder, const ZvConfig *configA, const ZvConfig *configB)
    : m_recorder(recorder)
    , m_configA(configA)
    , m_configB(configB)
{
}

// Recursive. A measurement condition prints as its condition text and measurement name. Any other
// element prints as its type text, followed by its inputs' formulas in parentheses, with a missing
// input shown as an em dash. A null element gives an empty string, which element() records for the
// side that has none.
QString LogicSchemeDiff::formula(const ZvLogicElementConfig *element, const ZvConfig *config)
{
    if (!element)
        return QString();
    if (const ZvLogicElementConfigMeasCond *condition = asCondition(element)) {
        return QStringLiteral("%1: %2").arg(ConfDiffRecorder::enumText(condition->condType()),
                                            ConfDiffNames::measurementRef(condition->measRef(), config));
    }
    QStringList inputs;
    for (const ZvLogicElementConfig *input : element->inputs())
        inputs << (input ? formula(input, config) : QStringLiteral("\u2014"));
    return QStringLiteral("%1(%2)").arg(ConfDiffRecorder::enumText(element->type()), inputs.join(QStringLiteral(", ")));
}

// Two nulls are the same, one null is not. Type and input count are checked before the loop, so
// b->input(k) never goes past b's inputs. Gate inputs are compared by position, so two swapped
// inputs differ.
bool LogicSchemeDiff::same(const ZvLogicElementConfig *a, const ZvLogicElementConfig *b) const
{
    if (!a || !b)
        return a == b;
    if (a->type() != b->type() || a->inputs().size() != b->inputs().size())
        return false;
    const ZvLogicElementConfigMeasCond *ca = asCondition(a);
    const ZvLogicElementConfigMeasCond *cb = asCondition(b);
    if (ca && cb) {
        return ca->condType() == cb->condType()
               && ConfDiffNames::measurementRefKey(ca->measRef(), m_configA)
                      == ConfDiffNames::measurementRefKey(cb->measRef(), m_configB);
    }
    for (int k = 0; k < a->inputs().size(); ++k) {
        if (!same(a->input(k), b->input(k)))
            return false;
    }
    return true;
}

void LogicSchemeDiff::compare(const ZvLogicScheme *a, const ZvLogicScheme *b)
{
    ConfDiffRecorder::Scope scope(m_recorder, tr("Logic scheme"));
    element(a->baseElement(), b->baseElement(), QString());
}

void LogicSchemeDiff::element(const ZvLogicElementConfig *a, const ZvLogicElementConfig *b, const QString &place)
{
    if (same(a, b))
        return;
    // The base element is named by the field; an element further down by
    // the gate input it sits at ("OR, input 2"), one level of `where` each.
    const bool base = place.isEmpty();
    if (!a || !b || a->type() != b->type() || a->inputs().size() != b->inputs().size()) {
        // Optional so that the base element's difference is recorded with no extra level above it.
        std::optional<ConfDiffRecorder::Scope> scope;
        if (!base)
            scope.emplace(m_recorder, place);
        m_recorder.add(base ? tr("base element") : tr("element"), formula(a, m_configA), formula(b, m_configB));
        return;
    }
    const ZvLogicElementConfigMeasCond *ca = asCondition(a);
    const ZvLogicElementConfigMeasCond *cb = asCondition(b);
    // Same type and shape and both conditions: the measurement is added only when the keys,
    // resolved on each side's own configuration, differ.
    if (ca && cb) {
        ConfDiffRecorder::Scope scope(m_recorder, base ? tr("base element") : place);
        m_recorder.choice(tr("condition"), ca->condType(), cb->condType());
        if (ConfDiffNames::measurementRefKey(ca->measRef(), m_configA)
            != ConfDiffNames::measurementRefKey(cb->measRef(), m_configB)) {
            m_recorder.add(tr("measurement"), ConfDiffNames::measurementRef(ca->measRef(), m_configA),
                           ConfDiffNames::measurementRef(cb->measRef(), m_configB));
        }
        return;
    }
    // A gate's inputs are named after it, so the base gate needs no level.
    std::optional<ConfDiffRecorder::Scope> scope;
    if (!base)
        scope.emplace(m_recorder, place);
    const QString gate = ConfDiffRecorder::enumText(a->type());
    // Places are one-based: the input at k = 2 is named "<gate>, input 3".
    for (int k = 0; k < a->inputs().size(); ++k)
        element(a->input(k), b->input(k), tr("%1, input %2").arg(gate).arg(k + 1));
}
