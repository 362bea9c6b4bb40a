#pragma once

#include <QCoreApplication>

#include "confcheck/configcheckproblem.h"

class HLConfig;

// Lists what is wrong with a configuration document as a whole, module by
// module in tree order: references that point nowhere, at a measurement
// of another kind or at something switched off; filters, ranges and
// setpoint bands the wrong way round; events whose scheme is empty or has
// open inputs; relays driven by disabled events; modules that share an
// address or a network name, or have none. Disabled modules, channels,
// events and relays are not checked themselves.
//
// It reads the module configurations themselves (each reference's device
// id, channel, number and type), not the document's bindings, and costs
// time in proportion to the document's size.
class ConfigChecker
{
    Q_DECLARE_TR_FUNCTIONS(ConfigChecker)
public:
    static ConfigCheckProblems check(const HLConfig *config);
};
