/*
 * Test helpers: makeModuleConfig builds a heap-owned configuration whose module type is looked up
 * from the device's codes, and firstChannel returns its acquisition channel 0.
 */
#pragma once

#include <memory>

#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypes.h"

// A module configuration shaped for the module reporting these codes.
inline std::unique_ptr<XwMeas::ZvModuleConfig> makeModuleConfig(int typeCode, int modCode, int revision,
                                                                int systemCode = 0)
{
    auto config = std::make_unique<XwMeas::ZvModuleConfig>();
    // systemCode defaults to 0 for callers that pass only three codes.
    config->setModuleInfo(XwMeas::moduleTypeFor(typeCode, modCode, revision, systemCode));
    return config;
}

inline XwMeas::ZvAcqChannelConfig *firstChannel(const XwMeas::ZvModuleConfig &config)
{
    // Index 0 with no check, so the configuration must have at least one channel.
    return config.zvConfig()->acq()->channel(0);
}
