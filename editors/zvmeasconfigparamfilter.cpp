/*
 * Presents one pass-band filter of a channel's measurement as a checkable number column. Each call
 * resolves the record to its measurement, then to the low-pass or high-pass filter chosen at
 * construction. Every getter falls back to zero, disabled or unchecked when either of those is
 * missing. Setting a frequency writes it and may move the other filter, so that the band stays
 * within the ratio the measurement type allows. isValid and toolTip run the same two tests, range
 * first and then order, so the tooltip names the test that flagged the cell.
 */
#include "editors/zvmeasconfigparamfilter.h"

#include <QCoreApplication>

#include "editors/zvmeasrecord.h"
#include "xwmeas/unit.h"
#include "xwmeas/units.h"
#include "xwmeas/zvmeasfilterconfig.h"

namespace {

// A filter that is switched off does not limit the band.
bool isActive(const XwMeas::ZvMeasFilterConfig *filter)
{
    // A filter that cannot be switched counts as always on, and a null filter counts as off.
    return filter && (!filter->isSwitchable() || filter->isEnabled());
}

} // namespace

XwMeas::ZvMeasFilterConfig *ZvMeasConfigParamFilter::filter(HLConfigChannel *record) const
{
    XwMeas::ZvMeasConfig *meas = ZvMeasRecord::meas(record);
    if (!meas)
        return nullptr;
    return m_lowPass ? meas->lowPass() : meas->highPass();
}

QString ZvMeasConfigParamFilter::name() const
{
    return m_lowPass ? QCoreApplication::translate("ZvMeasConfigGeneralModel", "Low Pass")
                     : QCoreApplication::translate("ZvMeasConfigGeneralModel", "High Pass");
}

double ZvMeasConfigParamFilter::minimum(HLConfigChannel *record) const
{
    const XwMeas::ZvMeasFilterConfig *f = filter(record);
    return f ? f->minFrequency() : 0.0;
}

double ZvMeasConfigParamFilter::maximum(HLConfigChannel *record) const
{
    const XwMeas::ZvMeasFilterConfig *f = filter(record);
    return f ? f->maxFrequency() : 0.0;
}

QString ZvMeasConfigParamFilter::suffix(HLConfigChannel *) const
{
    // The suffix is hertz for every record, with a space before the symbol.
    return QLatin1Char(' ') + XwMeas::Units::Frequency::Hz()->symbol();
}

bool ZvMeasConfigParamFilter::isEnabled(HLConfigChannel *record) const
{
    // A record without a measurement or without this filter shows a disabled cell.
    return filter(record) != nullptr;
}

bool ZvMeasConfigParamFilter::isCheckable(HLConfigChannel *record) const
{
    const XwMeas::ZvMeasFilterConfig *f = filter(record);
    return f && f->isSwitchable();
}

int ZvMeasConfigParamFilter::checkState(HLConfigChannel *record) const
{
    // Follows isActive, so a filter that cannot be switched reads as checked.
    return isActive(filter(record)) ? Qt::Checked : Qt::Unchecked;
}

bool ZvMeasConfigParamFilter::setCheckState(HLConfigChannel *record, int state)
{
    XwMeas::ZvMeasFilterConfig *f = filter(record);
    // Returning false leaves filters that cannot be switched as they are.
    if (!f || !f->isSwitchable())
        return false;
    f->setEnabled(state == Qt::Checked);
    return true;
}

double ZvMeasConfigParamFilter::value(HLConfigChannel *record) const
{
    const XwMeas::ZvMeasFilterConfig *f = filter(record);
    return f ? f->frequency() : 0.0;
}

bool ZvMeasConfigParamFilter::setValue(HLConfigChannel *record, double value)
{
    XwMeas::ZvMeasConfig *meas = ZvMeasRecord::meas(record);
    XwMeas::ZvMeasFilterConfig *f = filter(record);
    if (!meas || !f)
        return false;
    f->setFrequency(value);
    // The widest band the measurement allows, counted from the value entered.
    const double ratio = meas->type()->maxLowToHighRatio(meas->channel());
    XwMeas::ZvMeasFilterConfig *other = m_lowPass ? meas->highPass() : meas->lowPass();
    // An inactive other filter does not bound the band, so it is not moved.
    if (!isActive(other))
        return true;
    if (m_lowPass && other->frequency() < value / ratio)
        other->setFrequency(value / ratio);
    else if (!m_lowPass && other->frequency() > value * ratio)
        other->setFrequency(value * ratio);
    return true;
}

bool ZvMeasConfigParamFilter::isValid(HLConfigChannel *record) const
{
    const XwMeas::ZvMeasConfig *meas = ZvMeasRecord::meas(record);
    const XwMeas::ZvMeasFilterConfig *f = filter(record);
    // A record without a measurement or filter is not flagged as an error.
    if (!meas || !f)
        return true;
    if (f->frequency() < f->minFrequency() || f->frequency() > f->maxFrequency())
        return false;
    // Order is checked only when both filters are active; for example, a high pass at 50 Hz with a
    // low pass at 40 Hz fails.
    if (!isActive(meas->highPass()) || !isActive(meas->lowPass()))
        return true;
    return meas->highPass()->frequency() < meas->lowPass()->frequency();
}

QString ZvMeasConfigParamFilter::toolTip(HLConfigChannel *record) const
{
    // isValid returns false only after finding both the measurement and the filter, so f below is
    // not null.
    if (isValid(record))
        return QString();
    const XwMeas::ZvMeasFilterConfig *f = filter(record);
    if (f->frequency() < f->minFrequency() || f->frequency() > f->maxFrequency())
        return QCoreApplication::translate("ZvMeasConfigGeneralModel", "The frequency lies outside %1 to %2.")
            .arg(f->minFrequency())
            .arg(f->maxFrequency());
    // The frequency is within range here, so the failing test was the order of the two filters.
    return QCoreApplication::translate("ZvMeasConfigGeneralModel",
                                       "The high-pass frequency is at or above the low-pass frequency.");
}
