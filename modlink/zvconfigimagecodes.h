#pragma once

namespace XwMeas {
class ZvAcqChannelPhaseTrigPolarity;
class ZvAcqChannelType;
class ZvAcqSensorConType;
class ZvAcqSensorType;
class ZvDoutChannelType;
class ZvLogicElementConfig;
class ZvLogicElementType;
class ZvMeasCondType;
class ZvMeasParameterType;
class ZvMeasType;
class ZvSetpointConditionType;
}

// The numeric codes the configuration image uses for the model's named
// values. Decoders return null for codes they do not know; callers decide
// whether that means "unknown" or "leave it".
class ZvConfigImageCodes
{
public:
    enum LogicCode : int {
        LogicEmpty = 0,
        LogicFailure = 1,
        LogicAlert = 2,
        LogicDanger = 3,
        LogicChangeThreshold = 4,
        LogicAnd = 5,
        LogicOr = 6,
        LogicNot = 7,
    };
    enum RelayKindCode : int { RelayLowPower = 1, RelayHighPower = 2 };

    static int channelTypeCode(const XwMeas::ZvAcqChannelType *type);
    static const XwMeas::ZvAcqChannelType *channelType(int code); // unknown type for other codes

    static int sensorTypeCode(const XwMeas::ZvAcqSensorType *type);

    static int conTypeCode(const XwMeas::ZvAcqSensorConType *con);
    static const XwMeas::ZvAcqSensorConType *conType(int code);

    static int polarityCode(const XwMeas::ZvAcqChannelPhaseTrigPolarity *polarity);
    static const XwMeas::ZvAcqChannelPhaseTrigPolarity *polarity(int code);

    static int measTypeCode(const XwMeas::ZvMeasType *type);
    static const XwMeas::ZvMeasType *measType(int code); // unknown type for other codes

    static int paramTypeCode(const XwMeas::ZvMeasParameterType *type);
    static const XwMeas::ZvMeasParameterType *paramType(int code);

    static int conditionCode(const XwMeas::ZvSetpointConditionType *cond);
    static const XwMeas::ZvSetpointConditionType *condition(int code); // disabled for other codes

    // The element's code (a measurement condition's code carries its condition type).
    static int logicCode(const XwMeas::ZvLogicElementConfig *element);
    static const XwMeas::ZvLogicElementType *logicType(int code);
    static const XwMeas::ZvMeasCondType *logicCondition(int code);

    static int relayKindCode(const XwMeas::ZvDoutChannelType *kind);
    static const XwMeas::ZvDoutChannelType *relayKind(int code); // high-power for 2, else low-power
};
