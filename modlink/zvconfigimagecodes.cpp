/*
 * Converts between the numeric codes of the configuration image and the model's type objects, in
 * both directions. Most kinds keep a small table of code and pointer pairs, built once on first
 * use and searched linearly, with pointers matched by identity. Encoders return 0, or LogicEmpty
 * for logic elements, when the value is not listed; decoders return a per-kind fallback, which is
 * the unknown type, the disabled condition or null. Logic element codes share one number space
 * between measurement conditions and gates, so the table that holds a code tells which kind it is.
 * Sensor types and relay kinds are compared directly rather than through tables.
 */
#include "modlink/zvconfigimagecodes.h"

#include <QList>
#include <utility>

#include "xwmeas/zvacqchannelphasetrigpolarity.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqsensorcontype.h"
#include "xwmeas/zvacqsensortype.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvmeascondtype.h"
#include "xwmeas/zvmeasparametertype.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvsetpointconditiontype.h"

using namespace XwMeas;

namespace {

// Pairs are searched in order, so if a code or pointer appeared twice the first pair would win.
template<typename T>
using CodeTable = QList<std::pair<int, const T *>>;

// For example codeOf(measTypes(), ZvMeasTypes::vibroDisp(), 0) returns 3; a pointer in no pair,
// including null, returns the fallback.
template<typename T>
int codeOf(const CodeTable<T> &table, const T *value, int fallback)
{
    for (const auto &[code, v] : table) {
        if (v == value)
            return code;
    }
    return fallback;
}

// For example valueOf(measTypes(), 12, unknown) returns voltDc, and code 6 returns the unknown
// fallback.
template<typename T>
const T *valueOf(const CodeTable<T> &table, int code, const T *fallback)
{
    for (const auto &[c, v] : table) {
        if (c == code)
            return v;
    }
    return fallback;
}

const CodeTable<ZvAcqChannelType> &channelTypes()
{
    // Function-local statics are initialised once, on the first call, and that initialisation is
    // thread-safe in C++11 and later.
    static const CodeTable<ZvAcqChannelType> t{{1, ZvAcqChannelTypes::vibroAccel()},
                                               {2, ZvAcqChannelTypes::radialVibration()},
                                               {3, ZvAcqChannelTypes::phaseTrigger()}};
    return t;
}

const CodeTable<ZvAcqSensorConType> &conTypes()
{
    static const CodeTable<ZvAcqSensorConType> t{{1, ZvAcqSensorConTypes::ICP()},
                                                 {2, ZvAcqSensorConTypes::VOutPosSup()},
                                                 {3, ZvAcqSensorConTypes::VOutNegSup()}};
    return t;
}

const CodeTable<ZvAcqChannelPhaseTrigPolarity> &polarities()
{
    static const CodeTable<ZvAcqChannelPhaseTrigPolarity> t{{1, ZvAcqChannelPhaseTrigPolarities::projection()},
                                                            {2, ZvAcqChannelPhaseTrigPolarities::notch()}};
    return t;
}

const CodeTable<ZvMeasType> &measTypes()
{
    // The codes are not consecutive; codes 6 to 11 and 13 to 16 decode as the unknown type.
    static const CodeTable<ZvMeasType> t{{1, ZvMeasTypes::vibroAccel()}, {2, ZvMeasTypes::vibroVel()},
                                         {3, ZvMeasTypes::vibroDisp()},  {4, ZvMeasTypes::voltGap()},
                                         {5, ZvMeasTypes::rotSpeed()},   {12, ZvMeasTypes::voltDc()},
                                         {17, ZvMeasTypes::vibroAccelHf()}};
    return t;
}

const CodeTable<ZvMeasParameterType> &paramTypes()
{
    static const CodeTable<ZvMeasParameterType> t{{1, ZvMeasParameterTypes::rms()},
                                                  {2, ZvMeasParameterTypes::pp()},
                                                  {3, ZvMeasParameterTypes::peak()}};
    return t;
}

const CodeTable<ZvSetpointConditionType> &conditions()
{
    // Disabled has code 0, the same value conditionCode returns for a type not listed, so both
    // encode alike.
    static const CodeTable<ZvSetpointConditionType> t{{0, ZvSetpointConditionTypes::disabled()},
                                                      {1, ZvSetpointConditionTypes::above()},
                                                      {2, ZvSetpointConditionTypes::below()},
                                                      {3, ZvSetpointConditionTypes::outOfBand()},
                                                      {4, ZvSetpointConditionTypes::inBand()}};
    return t;
}

const CodeTable<ZvMeasCondType> &measConditions()
{
    // These use the LogicFailure to LogicChangeThreshold codes, kept apart from the gate codes of
    // the next table.
    static const CodeTable<ZvMeasCondType> t{{ZvConfigImageCodes::LogicFailure, ZvMeasCondTypes::failure()},
                                             {ZvConfigImageCodes::LogicAlert, ZvMeasCondTypes::alert()},
                                             {ZvConfigImageCodes::LogicDanger, ZvMeasCondTypes::danger()},
                                             {ZvConfigImageCodes::LogicChangeThreshold,
                                              ZvMeasCondTypes::changeThreshold()}};
    return t;
}

const CodeTable<ZvLogicElementType> &gates()
{
    static const CodeTable<ZvLogicElementType> t{{ZvConfigImageCodes::LogicAnd, ZvLogicElementTypes::andElement()},
                                                 {ZvConfigImageCodes::LogicOr, ZvLogicElementTypes::orElement()},
                                                 {ZvConfigImageCodes::LogicNot, ZvLogicElementTypes::notElement()}};
    return t;
}

} // namespace

int ZvConfigImageCodes::channelTypeCode(const ZvAcqChannelType *type)
{
    return codeOf(channelTypes(), type, 0);
}

const ZvAcqChannelType *ZvConfigImageCodes::channelType(int code)
{
    return valueOf(channelTypes(), code, ZvAcqChannelTypes::unknown());
}

// Accelerometers encode as 1, proximeters as 2 and any other type as 0; there is no decoder for
// sensor types.
int ZvConfigImageCodes::sensorTypeCode(const ZvAcqSensorType *type)
{
    if (type == ZvAcqSensorTypes::accel())
        return 1;
    if (type == ZvAcqSensorTypes::proximeter())
        return 2;
    return 0;
}

int ZvConfigImageCodes::conTypeCode(const ZvAcqSensorConType *con)
{
    return codeOf(conTypes(), con, 0);
}

const ZvAcqSensorConType *ZvConfigImageCodes::conType(int code)
{
    // The template argument is written out because nullptr cannot deduce T for the fallback
    // parameter.
    return valueOf<ZvAcqSensorConType>(conTypes(), code, nullptr);
}

int ZvConfigImageCodes::polarityCode(const ZvAcqChannelPhaseTrigPolarity *polarity)
{
    return codeOf(polarities(), polarity, 0);
}

const ZvAcqChannelPhaseTrigPolarity *ZvConfigImageCodes::polarity(int code)
{
    return valueOf<ZvAcqChannelPhaseTrigPolarity>(polarities(), code, nullptr);
}

int ZvConfigImageCodes::measTypeCode(const ZvMeasType *type)
{
    return codeOf(measTypes(), type, 0);
}

const ZvMeasType *ZvConfigImageCodes::measType(int code)
{
    return valueOf(measTypes(), code, ZvMeasTypes::unknown());
}

int ZvConfigImageCodes::paramTypeCode(const ZvMeasParameterType *type)
{
    return codeOf(paramTypes(), type, 0);
}

const ZvMeasParameterType *ZvConfigImageCodes::paramType(int code)
{
    return valueOf<ZvMeasParameterType>(paramTypes(), code, nullptr);
}

int ZvConfigImageCodes::conditionCode(const ZvSetpointConditionType *cond)
{
    return codeOf(conditions(), cond, 0);
}

const ZvSetpointConditionType *ZvConfigImageCodes::condition(int code)
{
    return valueOf(conditions(), code, ZvSetpointConditionTypes::disabled());
}

// Null encodes as LogicEmpty; a measurement condition encodes by its condition type and any other
// element by its element type, with unlisted ones giving LogicEmpty.
int ZvConfigImageCodes::logicCode(const ZvLogicElementConfig *element)
{
    if (!element)
        return LogicEmpty;
    if (auto *cond = qobject_cast<const ZvLogicElementConfigMeasCond *>(element))
        return codeOf(measConditions(), cond->condType(), LogicEmpty);
    return codeOf(gates(), element->type(), LogicEmpty);
}

// A condition code yields the measurement condition element type, a gate code its gate type, and
// any other code null, which the parser skips.
const ZvLogicElementType *ZvConfigImageCodes::logicType(int code)
{
    if (logicCondition(code))
        return ZvLogicElementTypes::measCond();
    return valueOf<ZvLogicElementType>(gates(), code, nullptr);
}

const ZvMeasCondType *ZvConfigImageCodes::logicCondition(int code)
{
    return valueOf<ZvMeasCondType>(measConditions(), code, nullptr);
}

// Anything other than the high-power type, including null, encodes as low power.
int ZvConfigImageCodes::relayKindCode(const ZvDoutChannelType *kind)
{
    return kind == ZvDoutChannelTypes::relayHP() ? RelayHighPower : RelayLowPower;
}

const ZvDoutChannelType *ZvConfigImageCodes::relayKind(int code)
{
    return code == RelayHighPower ? ZvDoutChannelTypes::relayHP() : ZvDoutChannelTypes::relayLP();
}
