/*
 * Defines the three sensor connection kinds as single static instances. Each one records whether
 * the sensor outputs a voltage, whether it needs a negative supply, and an integer code used on
 * the module side. byId finds a kind by its string id and byModuleCode by that code; both search
 * list() in the order ICP, positive supply, negative supply.
 */
#include "xwmeas/zvacqsensorcontype.h"

namespace XwMeas {

ZvAcqSensorConType::ZvAcqSensorConType(const char *id, const char *text, bool isVoltageOut, bool isNegativeSupply, int moduleCode)
    : EnumNamedValueText("ZvAcqSensorConType", id, text), m_isVoltageOut(isVoltageOut), m_isNegativeSupply(isNegativeSupply), m_moduleCode(moduleCode)
{
}

const ZvAcqSensorConType *ZvAcqSensorConTypes::ICP()
{
    static const auto *value = new ZvAcqSensorConType("zv_sensor_contype_icp", QT_TRANSLATE_NOOP("ZvAcqSensorConType", "ICP"), false, false, 1);
    return value;
}

const ZvAcqSensorConType *ZvAcqSensorConTypes::VOutPosSup()
{
    static const auto *value = new ZvAcqSensorConType("zv_sensor_contype_vout_pos_sup", QT_TRANSLATE_NOOP("ZvAcqSensorConType", "Voltage out, positive supply"), true, false, 2);
    return value;
}

const ZvAcqSensorConType *ZvAcqSensorConTypes::VOutNegSup()
{
    // This is the only negative-supply kind. When it is a sensor's first allowed connection, the
    // phase-trigger threshold defaults to -12 instead of +12.
    static const auto *value = new ZvAcqSensorConType("zv_sensor_contype_vout_neg_sup", QT_TRANSLATE_NOOP("ZvAcqSensorConType", "Voltage out, negative supply"), true, true, 3);
    return value;
}

const QList<const ZvAcqSensorConType *> &ZvAcqSensorConTypes::list()
{
    static const QList<const ZvAcqSensorConType *> values{ICP(), VOutPosSup(), VOutNegSup()};
    return values;
}

const ZvAcqSensorConType *ZvAcqSensorConTypes::byId(const QString &id)
{
    return enumById(list(), id);
}

const ZvAcqSensorConType *ZvAcqSensorConTypes::byModuleCode(int code)
{
    // Codes 1 to 3 map one-to-one onto the kinds; any other code, such as 0 or 4, gives null.
    for (const ZvAcqSensorConType *value : list()) {
        if (value->moduleCode() == code)
            return value;
    }
    return nullptr;
}

} // namespace XwMeas
