/*
 * Defines the columns of the general measurement table as table parameters over channel records.
 * Each column finds its measurement through ZvMeasRecord, and a record without one leaves the cell
 * empty or refuses the edit. The numeric columns share MeasDoubleParam, which checks the enabled
 * state and the column's limits before writing through a per-column read and write pair. The
 * model's constructor fixes the column order: module, channel and measurement numbers, type,
 * custom name, harmonic order, unit, parameter, dB scale, the three limits, two filter columns,
 * change threshold and trip multiplier.
 */
#include "editors/zvmeasconfiggeneralmodel.h"

#include <QCoreApplication>

#include "editors/zvmeasconfigparamfilter.h"
#include "editors/zvmeasconfigparamnumber.h"
#include "editors/zvmeasrecord.h"
#include "uikit/tableparametercomboboxvals.h"
#include "xwmeas/unit.h"
#include "xwmeas/units.h"
#include "xwmeas/zvmeasparametertype.h"

using XwMeas::ZvMeasConfig;

namespace {

class TypeParam : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("ZvMeasConfigGeneralModel", "Type"); }
    int width() const override { return 180; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    // The type's display name, for both display and tooltip, never editable.
    QVariant displayData(HLConfigChannel *record, int role) const override
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        if (!meas || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return QVariant();
        return meas->type()->displayName();
    }
};

class CustomNameParam : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("HLChannelsModel", "Custom name"); }
    int width() const override { return 200; }
    QVariant displayData(HLConfigChannel *record, int role) const override
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        // The edit role is answered too, so the editor starts from the current custom name.
        if (!meas || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole))
            return QVariant();
        return meas->customName();
    }
    bool setEditData(HLConfigChannel *record, const QVariant &value, int role) override
    {
        ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        // Only edit-role writes change the name, and the string is stored as given, empty
        // included.
        if (!meas || role != Qt::EditRole)
            return false;
        meas->setCustomName(value.toString());
        return true;
    }
};

class UnitParam : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("ZvMeasConfigGeneralModel", "Unit"); }
    int width() const override { return 100; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    QVariant displayData(HLConfigChannel *record, int role) const override
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        // The unit symbol is given only for display. Unlike the type column, it has no tooltip.
        if (!meas || !meas->unit() || role != Qt::DisplayRole)
            return QVariant();
        return meas->unit()->symbol();
    }
};

class ParameterParam : public TableParameterComboBoxVals<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("ZvMeasConfigGeneralModel", "Parameter"); }
    int width() const override { return 120; }
    bool isEnabled(HLConfigChannel *record) const override
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        // The column is disabled for measurements without parameter types, where the list would be
        // empty.
        return meas && !meas->paramTypes().isEmpty();
    }
    QList<Item> items(HLConfigChannel *record) const override
    {
        QList<Item> result;
        if (const ZvMeasConfig *meas = ZvMeasRecord::meas(record)) {
            for (const XwMeas::ZvMeasParameterType *type : meas->paramTypes())
                result.append({type->displayName(), type->id()});
        }
        return result;
    }
    QString currentText(HLConfigChannel *record) const override
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        return meas && meas->paramType() ? meas->paramType()->displayName() : QString();
    }
    QVariant currentValue(HLConfigChannel *record) const override
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        return meas && meas->paramType() ? QVariant(meas->paramType()->id()) : QVariant();
    }
    bool setCurrent(HLConfigChannel *record, const QVariant &value) override
    {
        ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        // The id the combo box returns is looked up. An unknown id, or a record without a
        // measurement, refuses the change.
        const XwMeas::ZvMeasParameterType *type = XwMeas::ZvMeasParameterTypes::byId(value.toString());
        if (!meas || !type)
            return false;
        meas->setParamType(type);
        return true;
    }
};

// A number of the measurement; values outside the column's limits are refused.
class MeasDoubleParam : public TableParameterDouble<HLConfigChannel *>
{
public:
    double value(HLConfigChannel *record) const final
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        return meas ? read(meas) : 0.0;
    }
    bool setValue(HLConfigChannel *record, double value) final
    {
        ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        // The range test is written as a negation, so a NaN value fails both comparisons and is
        // refused. For Trip Multiply, 0.5 is refused because it is below 1.0.
        if (!meas || !isEnabled(record) || !(value >= minimum(record) && value <= maximum(record)))
            return false;
        write(meas, value);
        return true;
    }
    // Subclasses narrow this. setValue calls it virtually, so a write to a column a subclass
    // disables is refused too.
    bool isEnabled(HLConfigChannel *record) const override { return ZvMeasRecord::meas(record) != nullptr; }

protected:
    virtual double read(const ZvMeasConfig *meas) const = 0;
    virtual void write(ZvMeasConfig *meas, double value) = 0;
};

// "nX": no measurement type has a harmonic order yet; the column stays
// empty until one does.
class HarmonicParam : public MeasDoubleParam
{
public:
    QString name() const override { return QCoreApplication::translate("ZvMeasConfigGeneralModel", "nX"); }
    int width() const override { return 45; }
    int decimals(HLConfigChannel *) const override { return 2; }
    double step(HLConfigChannel *) const override { return 1.0; }
    double minimum(HLConfigChannel *) const override { return 0.01; }
    double maximum(HLConfigChannel *) const override { return 100.0; }
    bool isEnabled(HLConfigChannel *record) const override
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        // Whether the type has a harmonic order is asked per channel, so the same type can differ
        // between channels.
        return meas && meas->type()->hasHarmonicOrder(meas->channel());
    }

protected:
    // Reads 0 and stores nothing.
    double read(const ZvMeasConfig *) const override { return 0.0; }
    void write(ZvMeasConfig *, double) override { }
};

class DbScaleParam : public MeasDoubleParam
{
public:
    QString name() const override { return QCoreApplication::translate("ZvMeasConfigGeneralModel", "dB Scale"); }
    int width() const override { return 100; }
    int decimals(HLConfigChannel *) const override { return 6; }
    // Step and minimum are both 0.000001, the smallest value that 6 decimals can show.
    double step(HLConfigChannel *) const override { return 0.000001; }
    double minimum(HLConfigChannel *) const override { return 0.000001; }
    double maximum(HLConfigChannel *) const override { return 999.0; }
    bool isEnabled(HLConfigChannel *record) const override
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        return meas && meas->hasDbScale();
    }
    bool isCheckable(HLConfigChannel *) const override { return true; }
    // The checkbox shows whether dB is enabled. setCheckState switches only that flag and leaves
    // the base value as it is.
    int checkState(HLConfigChannel *record) const override
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        return meas && meas->isDbEnabled() ? Qt::Checked : Qt::Unchecked;
    }
    bool setCheckState(HLConfigChannel *record, int state) override
    {
        ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        if (!meas)
            return false;
        meas->setDbEnabled(state == Qt::Checked);
        return true;
    }

protected:
    double read(const ZvMeasConfig *meas) const override { return meas->dbBase(); }
    void write(ZvMeasConfig *meas, double value) override { meas->setDbBase(value); }
};

// "Minimum", "Maximum" and "Clamp value": in the measurement's unit, with
// the type's decimals and editor range. A value outside that range (from a
// file) or a minimum above the maximum is shown on the error background.
class LimitParam : public MeasDoubleParam
{
public:
    enum Which { Minimum, Maximum, Clamp };
    explicit LimitParam(Which which) : m_which(which) { }

    QString name() const override
    {
        // Clamp, like any other value, ends up at the return after the switch.
        switch (m_which) {
        case Minimum:
            return QCoreApplication::translate("ZvMeasConfigGeneralModel", "Minimum");
        case Maximum:
            return QCoreApplication::translate("ZvMeasConfigGeneralModel", "Maximum");
        case Clamp:
            break;
        }
        return QCoreApplication::translate("ZvMeasConfigGeneralModel", "Clamp value");
    }
    int width() const override { return 100; }
    int decimals(HLConfigChannel *record) const override
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        // The measurement's decimals set the display; with 2 decimals, 12.5 shows as 12.50.
        return meas ? meas->decimals() : 0;
    }
    double step(HLConfigChannel *) const override { return 1.0; }
    double minimum(HLConfigChannel *record) const override
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        return meas ? meas->editorMin() : 0.0;
    }
    double maximum(HLConfigChannel *record) const override
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        return meas ? meas->editorMax() : 0.0;
    }
    // An empty problem text means valid. Otherwise the same text becomes the cell's tooltip.
    bool isValid(HLConfigChannel *record) const override { return problem(record).isEmpty(); }
    QString toolTip(HLConfigChannel *record) const override { return problem(record); }

protected:
    double read(const ZvMeasConfig *meas) const override
    {
        return m_which == Minimum ? meas->minValue() : (m_which == Maximum ? meas->maxValue() : meas->clampValue());
    }
    void write(ZvMeasConfig *meas, double value) override
    {
        if (m_which == Minimum)
            meas->setMinValue(value);
        else if (m_which == Maximum)
            meas->setMaxValue(value);
        else
            meas->setClampValue(value);
    }

private:
    QString problem(HLConfigChannel *record) const
    {
        const ZvMeasConfig *meas = ZvMeasRecord::meas(record);
        if (!meas)
            return QString();
        const double v = read(meas);
        // The range is checked first. With an editor range of 0 to 100, a value of 150 from a file
        // reports the range message, even if the minimum also lies above the maximum.
        if (v < meas->editorMin() || v > meas->editorMax())
            return QCoreApplication::translate("ZvMeasConfigGeneralModel", "The value lies outside %1 to %2.").arg(meas->editorMin()).arg(meas->editorMax());
        // With a minimum of 80 and a maximum of 20, both the minimum and the maximum cells report
        // the crossing, while the clamp cell does not.
        if (m_which != Clamp && meas->minValue() > meas->maxValue())
            return QCoreApplication::translate("ZvMeasConfigGeneralModel", "The minimum is above the maximum.");
        return QString();
    }

    Which m_which;
};

class ChangeThresholdParam : public MeasDoubleParam
{
public:
    QString name() const override { return QCoreApplication::translate("ZvMeasConfigGeneralModel", "Change threshold"); }
    int width() const override { return 150; }
    int decimals(HLConfigChannel *) const override { return 1; }
    double step(HLConfigChannel *) const override { return 1.0; }
    double minimum(HLConfigChannel *) const override { return 0.1; }
    double maximum(HLConfigChannel *) const override { return 100.0; }
    QString suffix(HLConfigChannel *) const override
    {
        // A space, then the percentage symbol, follows the number.
        return QLatin1Char(' ') + XwMeas::Units::Relative::percentage()->symbol();
    }

protected:
    double read(const ZvMeasConfig *meas) const override { return meas->changeThreshold(); }
    void write(ZvMeasConfig *meas, double value) override { meas->setChangeThreshold(value); }
};

class TripMultiplyParam : public MeasDoubleParam
{
public:
    QString name() const override { return QCoreApplication::translate("ZvMeasConfigGeneralModel", "Trip Multiply"); }
    int width() const override { return 150; }
    int decimals(HLConfigChannel *) const override { return 1; }
    double step(HLConfigChannel *) const override { return 1.0; }
    // A trip multiplier below 1.0 cannot be entered.
    double minimum(HLConfigChannel *) const override { return 1.0; }
    double maximum(HLConfigChannel *) const override { return 100.0; }

protected:
    double read(const ZvMeasConfig *meas) const override { return meas->tripMultiplier(); }
    void write(ZvMeasConfig *meas, double value) override { meas->setTripMultiplier(value); }
};

} // namespace

ZvMeasConfigGeneralModel::ZvMeasConfigGeneralModel(QObject *parent)
    : ZvMeasConfigBaseModel(parent)
{
    // The order of these calls is the table's column order.
    addDeviceColumn();
    addParameter(new ZvMeasConfigParamNumber(ZvMeasConfigParamNumber::ChannelNumber));
    addParameter(new ZvMeasConfigParamNumber(ZvMeasConfigParamNumber::MeasNumber));
    addParameter(new TypeParam);
    addParameter(new CustomNameParam);
    addParameter(new HarmonicParam);
    addParameter(new UnitParam);
    addParameter(new ParameterParam);
    addParameter(new DbScaleParam);
    addParameter(new LimitParam(LimitParam::Minimum));
    addParameter(new LimitParam(LimitParam::Maximum));
    addParameter(new LimitParam(LimitParam::Clamp));
    // Two filter columns of the same class, told apart by the flag.
    addParameter(new ZvMeasConfigParamFilter(false));
    addParameter(new ZvMeasConfigParamFilter(true));
    addParameter(new ChangeThresholdParam);
    addParameter(new TripMultiplyParam);
}
