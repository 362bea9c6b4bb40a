#pragma once

#include "xwmeas/devicetypeinfo.h"
#include "xwmeas/zvmoduletypetable.h"

namespace XwMeas {

class ZvAcqSensorConType;

// The type of a module: a kind (ICP, NPS, REL, SWITCH) of a family, bound to
// one row of the type table. Type objects are process-wide singletons (see
// ZvModuleTypes).
class ZvModuleTypeInfo : public DeviceTypeInfo
{
public:
    // Family display name + separator + kind name, e.g. "Rovas-ICP".
    QString typeName() const override;
    // Family display name + separator + model, e.g. "ORKA-4 PX-30E".
    QString modificationName() const override;
    // The family's other type objects of the same kind, the representative first.
    virtual QList<const ZvModuleTypeInfo *> modifications() const;
    // Device information never deletes its type.
    virtual bool isOwnedByInfo() const { return false; }

    // Family short name + "-" + model: the device name of the boot utility.
    QString firmwareDeviceName() const;
    // The device name a firmware file must list for this module.
    QString platformName() const;
    QString kindName() const { return m_kindName; }
    QString modelName() const;

    const ZvModuleTypeTable::Row *row() const { return m_row; }
    const ZvModuleTypeTable::Family *family() const { return m_family; }
    bool isUnknown() const { return m_row == ZvModuleTypeTable::unknownRow(); }

    // Row capabilities; 0 or empty where the row has no acquisition.
    unsigned acqFlags() const;
    bool supportsHfAcceleration() const { return acqFlags() & ZvModuleTypeTable::AcqFlagHf; }
    double inputRangeMax() const;
    double inputRangeMin() const;
    double samplingRate() const;
    int channelCount() const;
    QList<const ZvAcqSensorConType *> allowedConnections() const;
    int portCount() const { return m_row->ports; }
    int discreteInputCount() const { return m_row->discreteInputs; }
    int lowPowerRelayCount() const { return m_row->lowPowerRelays; }
    int highPowerRelayCount() const { return m_row->highPowerRelays; }

protected:
    ZvModuleTypeInfo(const char *kindName, const ZvModuleTypeTable::Row *row, const ZvModuleTypeTable::Family *family);

private:
    QString m_kindName;
    const ZvModuleTypeTable::Row *m_row;
    const ZvModuleTypeTable::Family *m_family;
};

} // namespace XwMeas
