#pragma once

#include <QJsonObject>

#include "confdiff/modulecomparison.h"

class HLConfigDevice;

namespace XwMeas {
class DeviceTypeInfo;
class ZvModuleConfig;
}

// Compares a document's module entry with the configuration read from the
// module. The entry's side is taken as the module would hold it once
// written: encoded into the module's image and parsed back, so settings the
// image does not carry and the module's single precision show no difference
// that a write could not remove.
class ModuleReadDiff
{
public:
    // `moduleJson` is the read configuration in the document's JSON form;
    // `moduleType` the module's own type (null: taken to be the entry's).
    static ModuleComparison compare(const HLConfigDevice &entry, const QJsonObject &moduleJson,
                                    const XwMeas::DeviceTypeInfo *moduleType);
    // A module that could not be read.
    static ModuleComparison failed(const HLConfigDevice &entry, const XwError &error);

    // `config` as a module of its type would hold it; null with `err` set
    // when it cannot be encoded.
    static std::unique_ptr<XwMeas::ZvModuleConfig> asWritten(const XwMeas::ZvModuleConfig &config, XwError &err);
};
