/*
 * Builds the whole printable report content from a configuration document. build first runs
 * appendModule for each device. That call fills the module chapters, the module summaries and one
 * overview row per module. Only afterwards does build write the title page and the overview table,
 * and then it appends the collected chapters after them. Each module's CRC-32 comes from encoding
 * its configuration as a write would, and that one value feeds the overview row, the chapter and
 * content.modules.
 */
#include "report/reportbuilder.h"

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "modlink/deviceref.h"
#include "modlink/zvconfigimage.h"
#include "modlink/zvcrc32.h"
#include "report/reportacqsection.h"
#include "report/reporteventsection.h"
#include "report/reportformat.h"
#include "report/reportiosection.h"
#include "xwmeas/devicetypeinfo.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduleinfo.h"
#include "zvversion.h"

namespace {

QString orUnknown(const QString &text)
{
    // An empty text shows as "not known".
    return text.isEmpty() ? ReportBuilder::tr("not known") : text;
}

QString referenceText(const HLConfigDevice &device)
{
    // The location of the device's ZV object wins. The device's own location text is used when
    // there is no such object or its location is empty.
    const QString location = device.zvObject() ? device.zvObject()->locationText() : QString();
    return location.isEmpty() ? device.locationText() : location;
}

// The image as a write would send it, and what the report says of it.
ReportModuleSummary imageOf(const HLConfigDevice &device, const XwMeas::ZvModuleConfig *config, QString &imageText)
{
    // The CRC stays empty and the size zero unless encoding succeeds; the overview then shows none
    // in the CRC-32 column.
    ReportModuleSummary summary{device.instanceText(), device.reference()->serial(), QString(), 0};
    if (!config) {
        imageText = ReportBuilder::tr("none (no module configuration)");
        return summary;
    }
    QByteArray image;
    XwError err;
    // Success is judged by `err`, not by the contents of `image`.
    encodeConfigImage(*config, image, err);
    if (err.isError()) {
        imageText = ReportBuilder::tr("cannot be encoded: %1").arg(err.text());
        return summary;
    }
    // The summary, the overview row and the chapter all use this same formatted checksum.
    summary.crc32 = ReportFormat::crc32(ZvCrc32::of(image));
    summary.imageSize = image.size();
    imageText = ReportBuilder::tr("%1 bytes, CRC-32 %2").arg(image.size()).arg(summary.crc32);
    return summary;
}

void appendModule(int index, const HLConfigDevice &device, const ReportFormat &format, QList<ReportBlock> &blocks,
                  QList<ReportModuleSummary> &summaries, QList<QStringList> &overview)
{
    const XwMeas::DeviceRef *ref = device.reference();
    const XwMeas::DeviceInfo *info = ref->info();
    // Null when the device info is missing or not module info; the firmware version then reads
    // "not known".
    const auto *moduleInfo = dynamic_cast<const XwMeas::ZvModuleInfo *>(info);
    // Null when the device's configuration is not a module configuration; the chapter then stops
    // after its field list.
    auto *config = qobject_cast<const XwMeas::ZvModuleConfig *>(device.deviceConfig().data());
    QString imageText;
    const ReportModuleSummary summary = imageOf(device, config, imageText);
    summaries << summary;

    const QString typeName = info && info->type() ? info->type()->typeName() : QString();
    const QString model = ref->modelName();
    const QString reference = referenceText(device);
    // Column order matches the overview table header in build.
    overview << QStringList{QString::number(index), device.displayName(), device.instanceText(), model,
                            orUnknown(summary.serial), reference,
                            summary.crc32.isEmpty() ? ReportFormat::none() : summary.crc32};

    blocks << ReportBlock::titled(ReportBlock::Kind::Chapter,
                                  ReportBuilder::tr("Module %1: %2").arg(index).arg(device.displayName()));
    blocks << ReportBlock::fieldList({
        {ReportBuilder::tr("Instance"), device.instanceText()},
        {ReportBuilder::tr("Name"), device.customName().isEmpty() ? ReportFormat::none() : device.customName()},
        {ReportBuilder::tr("Module type"), orUnknown(typeName)},
        {ReportBuilder::tr("Model"), orUnknown(model)},
        {ReportBuilder::tr("Serial"), orUnknown(summary.serial)},
        {ReportBuilder::tr("Firmware version"), orUnknown(moduleInfo ? moduleInfo->firmwareVersion() : QString())},
        {ReportBuilder::tr("Reference"), reference},
        {ReportBuilder::tr("Enabled"), ReportFormat::yesNo(device.isEnabled())},
        {ReportBuilder::tr("Configuration image"), imageText},
    });
    if (!config)
        return;
    const XwMeas::ZvConfig *zv = config->zvConfig();
    // Without a ZV object there are no resolved references. The event section then names
    // conditions by channel and measurement number, and the relay section gets null too.
    const HLConfigChannelZvRefsCtl *refs = device.zvObject() ? device.zvObject()->refsCtl() : nullptr;
    ReportAcqSection::append(*zv->acq(), format, blocks);
    ReportEventSection::append(*zv->events(), refs, blocks);
    ReportIoSection::appendRelays(*zv->dout(), refs, format, blocks);
    ReportIoSection::appendInputs(*zv->din(), blocks);
}

} // namespace

ReportContent ReportBuilder::build(const HLConfig &doc, const ReportSource &source)
{
    const ReportFormat format(source.locale);
    ReportContent content;
    content.title = tr("Configuration report");
    content.language = source.locale.bcp47Name();
    // With a file name the head reads "Configuration report — name"; without one it is the title
    // alone.
    content.runningHead = source.fileName.isEmpty() ? content.title
                                                    : QStringLiteral("%1 \u2014 %2").arg(content.title, source.fileName);

    const QList<HLConfigDevice *> devices = doc.devicesCtl()->allDevices();
    QList<ReportBlock> modules;
    QList<QStringList> overview;
    // Modules are numbered from 1, in the order allDevices returns them.
    for (int i = 0; i < devices.size(); ++i)
        appendModule(i + 1, *devices.at(i), format, modules, content.modules, overview);

    QList<ReportBlock> &blocks = content.blocks;
    blocks << ReportBlock::titled(ReportBlock::Kind::Chapter, content.title);
    blocks << ReportBlock::fieldList({
        {tr("Configuration file"), source.fileName.isEmpty() ? ReportFormat::none() : source.fileName},
        {tr("Created"), format.locale().toString(source.created, QLocale::LongFormat)},
        {tr("Program"), tr("ZV Configurator %1").arg(QStringLiteral(ZV_VERSION_TEXT))},
        {tr("Modules"), QString::number(devices.size())},
    });
    blocks << ReportBlock::titled(ReportBlock::Kind::Section, tr("Modules"));
    if (devices.isEmpty()) {
        blocks << ReportBlock::note(tr("The configuration has no modules."));
    } else {
        blocks << ReportBlock::tableOf(
            {tr("No."), tr("Module"), tr("Instance"), tr("Model"), tr("Serial"), tr("Reference"), tr("CRC-32")},
            overview);
        // The checksum note appears only when there is an overview table it explains.
        blocks << ReportBlock::note(
            tr("CRC-32 is the checksum of the configuration image that a write sends to the module."));
    }
    // The module chapters follow the title page and overview, although they were built first.
    blocks << modules;
    return content;
}
