/*
 * Compares a document entry with the configuration read back from its module. compare() first runs
 * the entry's configuration through asWritten() and falls back to failed() when that gives null.
 * It then loads the read JSON into a fresh configuration of the module's type and hands both sides
 * to ModuleConfigDiff.
 */
#include "confdiff/modulereaddiff.h"

#include "confdiff/moduleconfigdiff.h"
#include "hlconfig/hlconfigdevice.h"
#include "modlink/zvconfigimage.h"
#include "modlink/zverrors.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"

std::unique_ptr<XwMeas::ZvModuleConfig> ModuleReadDiff::asWritten(const XwMeas::ZvModuleConfig &config, XwError &err)
{
    QByteArray image;
    // One `err` carries both the encode and the parse; it is checked only after parsing.
    encodeConfigImage(config, image, err);
    auto copy = std::make_unique<XwMeas::ZvModuleConfig>();
    // The copy takes the source's type info before parsing, so it is of the same module type.
    copy->setModuleInfo(config.moduleInfo());
    parseConfigImage(image, *copy, err);
    if (err.isError())
        return nullptr;
    return copy;
}

ModuleComparison ModuleReadDiff::failed(const HLConfigDevice &entry, const XwError &error)
{
    ModuleComparison comparison;
    comparison.instance = entry.instanceText();
    comparison.displayName = entry.displayName();
    comparison.status = ModuleComparison::Error;
    // Nothing read and nothing said: the module was not there to ask.
    comparison.error = error.isError() ? error : XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::NotOpened);
    return comparison;
}

ModuleComparison ModuleReadDiff::compare(const HLConfigDevice &entry, const QJsonObject &moduleJson,
                                         const XwMeas::DeviceTypeInfo *moduleType)
{
    const auto *config = qobject_cast<const XwMeas::ZvModuleConfig *>(entry.deviceConfig().data());
    XwError err;
    // An entry whose device configuration is not a ZvModuleConfig reaches failed() with `err`
    // still clear, and so gets the NotOpened protocol error.
    std::unique_ptr<XwMeas::ZvModuleConfig> written = config ? asWritten(*config, err) : nullptr;
    if (!written)
        return failed(entry, err);

    XwMeas::ZvModuleConfig module;
    // With a null `moduleType`, the read side is taken to be of the entry's type.
    module.setModuleInfo(moduleType ? moduleType : config->moduleInfo());
    module.loadConfig(moduleJson);

    ModuleComparison comparison;
    comparison.instance = entry.instanceText();
    comparison.displayName = entry.displayName();
    comparison.differences = ModuleConfigDiff::compare(*written, module);
    comparison.settle();
    return comparison;
}
