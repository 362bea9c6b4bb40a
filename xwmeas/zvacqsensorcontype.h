#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// How a transducer is connected and supplied.
class ZvAcqSensorConType : public EnumNamedValueText
{
public:
    // True when the sensor drives a voltage output.
    virtual bool isVoltageOut() const { return m_isVoltageOut; }
    // True when the sensor runs from a negative supply.
    virtual bool isNegativeSupply() const { return m_isNegativeSupply; }
    // The code by which module types list the methods they support.
    virtual int moduleCode() const { return m_moduleCode; }
    // -1 for a negative supply, else +1: the sign of default check thresholds.
    virtual int supplySign() const { return m_isNegativeSupply ? -1 : 1; }

private:
    friend class ZvAcqSensorConTypes;
    ZvAcqSensorConType(const char *id, const char *text, bool isVoltageOut, bool isNegativeSupply, int moduleCode);
    bool m_isVoltageOut;
    bool m_isNegativeSupply;
    int m_moduleCode;
};

class ZvAcqSensorConTypes
{
public:
    static const ZvAcqSensorConType *ICP();
    static const ZvAcqSensorConType *VOutPosSup();
    static const ZvAcqSensorConType *VOutNegSup();
    // Selectable values in editor order; also the order searched when loading.
    static const QList<const ZvAcqSensorConType *> &list();
    // The value with exactly this id, or null.
    static const ZvAcqSensorConType *byId(const QString &id);
    // The method a module type lists under this code, or null for unknown codes.
    static const ZvAcqSensorConType *byModuleCode(int code);
};

} // namespace XwMeas
