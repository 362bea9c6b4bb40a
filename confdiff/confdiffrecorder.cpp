/*
 * Records differences while a walk descends two configurations. Scope pushes an item name onto the
 * shared path when built and pops it when destroyed, so each difference added in between carries
 * the current path. Scopes must end in the reverse order of their creation.
 */
#include "confdiff/confdiffrecorder.h"

#include "xwmeas/unit.h"
#include "xwmeas/xwfuzzy.h"

ConfDiffRecorder::Scope::Scope(ConfDiffRecorder &recorder, const QString &name)
    : m_recorder(recorder)
{
    m_recorder.m_where.append(name);
}

ConfDiffRecorder::Scope::~Scope()
{
    m_recorder.m_where.removeLast();
}

void ConfDiffRecorder::add(const QString &field, const QString &a, const QString &b, const QString &unit)
{
    // The path is stored by value, so later scope changes leave differences already recorded as
    // they were.
    m_out.append(ConfDifference{m_where, field, a, b, unit});
}

void ConfDiffRecorder::text(const QString &field, const QString &a, const QString &b)
{
    if (a != b)
        add(field, a, b);
}

void ConfDiffRecorder::flag(const QString &field, bool a, bool b)
{
    flag(field, a, b, tr("off"), tr("on"));
}

void ConfDiffRecorder::flag(const QString &field, bool a, bool b, const QString &offText, const QString &onText)
{
    if (a != b)
        add(field, a ? onText : offText, b ? onText : offText);
}

QString ConfDiffRecorder::enumText(const XwMeas::EnumNamedValue<QString> *value)
{
    // Some display texts carry a trailing blank ("Rotational speed ").
    return value ? value->displayName().trimmed() : tr("none");
}

void ConfDiffRecorder::choice(const QString &field, const XwMeas::EnumNamedValue<QString> *a,
                              const XwMeas::EnumNamedValue<QString> *b)
{
    // Compared by pointer, so two distinct objects count as different even if their display texts
    // match.
    if (a != b)
        add(field, enumText(a), enumText(b));
}

QString ConfDiffRecorder::numberText(double value, int precision)
{
    return QString::number(value, 'g', precision);
}

void ConfDiffRecorder::number(const QString &field, double a, double b, const QString &unit)
{
    if (XwMeas::xwFuzzyEqual(a, b))
        return;
    // Single precision is what a module keeps; more digits only when they
    // are needed to show the two values apart.
    int precision = 7;
    // Starts at seven significant digits and adds one until the texts differ, stopping at 17. E.g.
    // 1.2345678 and 1.2345679 both read 1.234568 at seven digits and first differ at eight.
    while (precision < 17 && numberText(a, precision) == numberText(b, precision))
        ++precision;
    add(field, numberText(a, precision), numberText(b, precision), unit);
}

void ConfDiffRecorder::number(const QString &field, double a, double b, const XwMeas::Unit *unit)
{
    number(field, a, b, unit ? unit->symbol() : QString());
}

void ConfDiffRecorder::integer(const QString &field, int a, int b, const QString &unit)
{
    if (a != b)
        add(field, QString::number(a), QString::number(b), unit);
}

void ConfDiffRecorder::presence(const QString &field, const QString &a, const QString &b)
{
    // Records without comparing, unlike the other helpers; the caller has decided that the item is
    // on one side only.
    add(field, a, b);
}
