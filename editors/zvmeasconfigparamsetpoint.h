#pragma once

#include "uikit/tableparameter.h"

class HLConfigChannel;

namespace XwMeas {
class ZvSetpointConfig;
}

// "Alert" or "Danger": the setpoint as a condition on x, edited in the
// setpoint dialog.
class ZvMeasConfigParamSetpoint : public TableParameter<HLConfigChannel *>
{
public:
    explicit ZvMeasConfigParamSetpoint(int index) : m_index(index) { }

    QString name() const override;
    int width() const override { return 350; }
    QAbstractItemDelegate *createDelegate(QObject *parent) const override;
    QVariant displayData(HLConfigChannel *record, int role) const override;
    bool setEditData(HLConfigChannel *record, const QVariant &value, int role) override;

    // E.g. "x < 2±0.5/2 or x > 8"; a disabled setpoint reads "Disabled".
    static QString text(const XwMeas::ZvSetpointConfig *setpoint);

private:
    XwMeas::ZvSetpointConfig *setpoint(HLConfigChannel *record) const;

    int m_index;
};
