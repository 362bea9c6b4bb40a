// zvctl doc-show FILE.zvcfg: the devices of a configuration file as JSON.
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvdin.h"
#include "hlconfig/hlconfigchannelzvdout.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigobjectsidtracker.h"
#include "modlink/deviceref.h"
#include "tools/zvctl/zvctlcommand.h"
#include "xwmeas/deviceinfo.h"
#include "xwmeas/devicetypeinfo.h"

namespace {

// Returns an empty string when the device reference has no info, or the info has no type, so a
// device of unknown type still gets a JSON entry.
QString typeName(const HLConfigDevice *d)
{
    const XwMeas::DeviceInfo *info = d->reference()->info();
    return info && info->type() ? info->type()->typeName() : QString();
}

// How many channels of each kind the device's configuration gives.
QJsonObject channelCounts(const HLConfigDevice *d)
{
    // Each comparison adds 1 or 0, because a bool converts to int. A channel whose type matches
    // none of the five identifiers is counted nowhere, so the five sums can be less than the
    // channel count. For example, two acquisition channels, one measurement channel and one
    // unknown channel give acq 2, meas 1 and 0 for the rest.
    int acq = 0, meas = 0, events = 0, dout = 0, din = 0;
    for (const HLConfigChannel *ch : d->channelSource()->channels()) {
        const QString type = ch->typeId();
        acq += type == HLConfigChannelZvAcq::typeIdentifier();
        meas += type == HLConfigChannelZvMeas::typeIdentifier();
        events += type == HLConfigChannelZvEvent::typeIdentifier();
        dout += type == HLConfigChannelZvDout::typeIdentifier();
        din += type == HLConfigChannelZvDin::typeIdentifier();
    }
    return QJsonObject{{QStringLiteral("acq"), acq}, {QStringLiteral("meas"), meas}, {QStringLiteral("events"), events},
                       {QStringLiteral("dout"), dout}, {QStringLiteral("din"), din}};
}

class DocShowCommand : public ZvctlCommand
{
public:
    DocShowCommand()
        : ZvctlCommand(QStringLiteral("doc-show"), QStringLiteral("doc-show FILE"),
                       QStringLiteral("Load a configuration file and print its devices"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Configuration file (.zvcfg)"));
        if (!parseArguments(parser, arguments))
            return usageError(parser.errorText());
        // Exactly one FILE is accepted; a second path is rejected rather than ignored.
        if (parser.positionalArguments().size() != 1)
            return usageError(QStringLiteral("doc-show takes exactly one FILE"));

        HLConfig doc;
        XwError err;
        doc.loadFromFile(parser.positionalArguments().constFirst(), err);
        // A load error ends the command before anything is printed, so stdout never holds a
        // partial device list.
        if (err.isError())
            return fail(err);

        QJsonArray devices;
        // One JSON object per device, in the order allDevices() gives them; the type name and
        // channel counts come from the two helpers above.
        for (const HLConfigDevice *d : doc.devicesCtl()->allDevices()) {
            devices.append(QJsonObject{{QStringLiteral("instance"), d->instanceText()},
                                       {QStringLiteral("key"), d->refKey()},
                                       {QStringLiteral("displayName"), d->displayName()},
                                       {QStringLiteral("refType"), d->reference()->refType()},
                                       {QStringLiteral("typeName"), typeName(d)},
                                       {QStringLiteral("channels"), channelCounts(d)},
                                       {QStringLiteral("enabled"), d->isEnabled()}});
        }
        // The last id the document's id tracker has handed out for the device object type is shown
        // under lastIds, keyed by that object type's name.
        const qint64 last = doc.idTracker()->tracker()->lastId(HLConfigDevice::objectType());
        return printJson(QJsonObject{{QStringLiteral("version"), doc.version()},
                                     {QStringLiteral("devices"), devices},
                                     {QStringLiteral("lastIds"), QJsonObject{{HLConfigDevice::objectType(), last}}}});
    }
};

DocShowCommand command;

} // namespace
