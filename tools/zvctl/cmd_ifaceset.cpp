/*
 * Changes chosen network interface settings of a module by reading, modifying and writing them.
 * Every option value is checked before connecting, and the current settings are then read. Only
 * the given fields are replaced, and the merged address, mask and gateway are checked together
 * before the write. A failed or short read stops the command, so defaults never overwrite the
 * module's values. The settings that were sent are printed, not read back.
 */
#include <QHostAddress>

#include "modlink/zverrors.h"
#include "modlink/zvmoduleifacesettings.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctltarget.h"
#include "xwmeas/xwipv4.h"

using XwMeas::XwIPv4;

namespace {

class IfaceSetCommand : public ZvctlCommand
{
public:
    IfaceSetCommand()
        : ZvctlCommand(QStringLiteral("iface-set"),
                       QStringLiteral("iface-set TARGET [--name N] [--ip A] [--mask M] [--gateway G] "
                                      "[--auto-ip on|off] [--tcp-port P] [--timeout MS]"),
                       QStringLiteral("Change the given network interface settings of the module "
                                      "(--gateway \"\" for none); prints the settings written."))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Instance name."), QStringLiteral("N"));
        const QCommandLineOption ip(QStringLiteral("ip"), QStringLiteral("IPv4 address."), QStringLiteral("A"));
        const QCommandLineOption mask(QStringLiteral("mask"), QStringLiteral("IPv4 mask."), QStringLiteral("M"));
        const QCommandLineOption gateway(QStringLiteral("gateway"), QStringLiteral("IPv4 gateway, \"\" for none."),
                                         QStringLiteral("G"));
        const QCommandLineOption autoIp(QStringLiteral("auto-ip"), QStringLiteral("Automatic addressing."),
                                        QStringLiteral("on|off"));
        const QCommandLineOption tcpPort(QStringLiteral("tcp-port"), QStringLiteral("Modbus TCP port."),
                                         QStringLiteral("P"));
        parser.addOptions({name, ip, mask, gateway, autoIp, tcpPort});
        ZvConnectionParams params;
        if (const int code = ZvctlTarget::parse(parser, arguments, params); code >= 0)
            return code;

        // Check every value before touching the module.
        quint32 ipValue = 0, maskValue = 0, gatewayValue = 0;
        // Parsed values are kept for use after the read. gatewayValue stays 0 when no gateway
        // address is given.
        if (parser.isSet(ip)
            && (!XwIPv4::parse(parser.value(ip), ipValue) || !XwIPv4::isModuleAddress(ipValue)))
            return usageError(QStringLiteral("--ip needs a module's IPv4 address (four decimal octets; not "
                                             "0.0.0.0, broadcast or multicast)"));
        if (parser.isSet(mask) && (!XwIPv4::parse(parser.value(mask), maskValue) || !XwIPv4::isMask(maskValue)))
            return usageError(QStringLiteral("--mask needs an IPv4 network mask (four decimal octets, "
                                             "contiguous ones)"));
        // An empty --gateway skips parsing and leaves gatewayValue at 0, which later clears the
        // gateway.
        if (parser.isSet(gateway) && !parser.value(gateway).isEmpty()
            && (!XwIPv4::parse(parser.value(gateway), gatewayValue) || !XwIPv4::isModuleAddress(gatewayValue)))
            return usageError(QStringLiteral("--gateway needs an IPv4 address (four decimal octets) or \"\""));
        const QString autoText = parser.value(autoIp);
        // value() of an unset option is empty, so the text is only checked when the option is set.
        if (parser.isSet(autoIp) && autoText != QLatin1String("on") && autoText != QLatin1String("off"))
            return usageError(QStringLiteral("--auto-ip needs on or off"));
        uint portValue = 0;
        if (parser.isSet(tcpPort)) {
            bool ok = false;
            // toUInt fails on non-digits and negatives, and 0 is refused. For example, 70000 fails
            // the 65535 bound and 502 passes.
            portValue = parser.value(tcpPort).toUInt(&ok);
            if (!ok || portValue == 0 || portValue > 65535)
                return usageError(QStringLiteral("--tcp-port needs a port number"));
        }
        // At least one field must change, so a bare TARGET never leads to a write.
        if (!parser.isSet(name) && !parser.isSet(ip) && !parser.isSet(mask) && !parser.isSet(gateway)
            && !parser.isSet(autoIp) && !parser.isSet(tcpPort))
            return usageError(QStringLiteral("nothing to change"));

        XwError err;
        auto link = ZvctlTarget::connect(params, err);
        ZvModuleIfaceSettings settings;
        const bool filled = link->readIfaceSettings(settings, err);
        // Never write defaults over settings that could not be read.
        if (err.isSuccess() && !filled)
            err = XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::InsufficientResponseData);
        if (err.isError())
            return fail(err);

        if (parser.isSet(name))
            settings.instName = QString::fromUtf8(ZvModuleIfaceSettings::nameField(parser.value(name)));
        if (parser.isSet(ip))
            settings.ipAddr = QHostAddress(ipValue);
        if (parser.isSet(mask))
            settings.ipMask = QHostAddress(maskValue);
        if (parser.isSet(gateway))
            settings.ipGate = gatewayValue ? QHostAddress(gatewayValue) : QHostAddress();
        if (parser.isSet(autoIp))
            settings.autoIpEn = autoText == QLatin1String("on");
        if (parser.isSet(tcpPort))
            settings.tcpPort = quint16(portValue);
        // The new values together with the module's others must still make
        // a reachable module.
        if (parser.isSet(ip) || parser.isSet(mask) || parser.isSet(gateway)) {
            // The check uses the merged settings, so changing only --mask is tested against the
            // module's current address and gateway. A null gateway converts to 0 here. Changes to
            // the name, auto-ip or port alone skip this check.
            const QString problem = XwIPv4::checkSettings(settings.ipAddr.toIPv4Address(),
                                                          settings.ipMask.toIPv4Address(),
                                                          settings.ipGate.toIPv4Address());
            if (!problem.isEmpty())
                return fail(XwError(-1, QStringLiteral("zvctl"), problem));
        }
        link->writeIfaceSettings(settings, err);
        if (err.isError())
            return fail(err);
        // The printed values are the settings as sent, not a fresh read from the module.
        return printJson(ZvctlTarget::ifaceJson(settings));
    }
};

IfaceSetCommand command;

} // namespace
