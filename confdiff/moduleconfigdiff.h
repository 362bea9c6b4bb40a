#pragma once

#include <QCoreApplication>

#include "confdiff/confdifference.h"
#include "confdiff/confdiffrecorder.h"

namespace XwMeas {
class ZvAcqChannelConfig;
class ZvAcqChannelPhaseTrigConfig;
class ZvAcqSensorConfig;
class ZvConfig;
class ZvConfigOptionalVal;
class ZvDoutChannelConfig;
class ZvDoutChannelType;
class ZvEventConfig;
class ZvMeasConfig;
class ZvMeasFilterConfig;
class ZvModuleConfig;
class ZvSetpointConfig;
}

// The field-level comparison of two module configurations: every setting of
// the channels (sensor, phase trigger), their measurements (filters, limits,
// setpoints), the events and their logic schemes, the relays and the inputs,
// each difference named in the editors' words with the model's display
// texts and units. Configurations of different module types differ in one
// thing only, the module type: their items are not comparable.
class ModuleConfigDiff
{
    Q_DECLARE_TR_FUNCTIONS(ModuleConfigDiff)
public:
    static ConfDifferences compare(const XwMeas::ZvModuleConfig &a, const XwMeas::ZvModuleConfig &b);
    // The field of the one difference of two module types.
    static QString moduleTypeField() { return tr("module type"); }
    // Into `recorder`, below whatever it is walking.
    static void compare(const XwMeas::ZvModuleConfig &a, const XwMeas::ZvModuleConfig &b, ConfDiffRecorder &recorder);

private:
    ModuleConfigDiff(ConfDiffRecorder &recorder, const XwMeas::ZvConfig *a, const XwMeas::ZvConfig *b);

    void run();
    void channel(const XwMeas::ZvAcqChannelConfig *a, const XwMeas::ZvAcqChannelConfig *b);
    void sensor(const XwMeas::ZvAcqSensorConfig *a, const XwMeas::ZvAcqSensorConfig *b);
    void check(const QString &field, const QString &thresholdField, const XwMeas::ZvConfigOptionalVal *a,
               const XwMeas::ZvConfigOptionalVal *b);
    void phaseTrigger(const XwMeas::ZvAcqChannelPhaseTrigConfig *a, const XwMeas::ZvAcqChannelPhaseTrigConfig *b);
    void measurements(const XwMeas::ZvAcqChannelConfig *a, const XwMeas::ZvAcqChannelConfig *b);
    void measurement(const XwMeas::ZvMeasConfig *a, const XwMeas::ZvMeasConfig *b);
    void filter(const QString &name, const XwMeas::ZvMeasFilterConfig *a, const XwMeas::ZvMeasFilterConfig *b);
    void setpoint(const QString &name, const XwMeas::ZvSetpointConfig *a, const XwMeas::ZvSetpointConfig *b,
                  const QString &unit);
    void event(const XwMeas::ZvEventConfig *a, const XwMeas::ZvEventConfig *b);
    void relays(const XwMeas::ZvDoutChannelType *kind);
    void relay(const XwMeas::ZvDoutChannelConfig *a, const XwMeas::ZvDoutChannelConfig *b);
    void inputs();

    ConfDiffRecorder &m_recorder;
    const XwMeas::ZvConfig *m_a;
    const XwMeas::ZvConfig *m_b;
};
