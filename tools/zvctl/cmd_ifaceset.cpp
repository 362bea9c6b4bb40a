#include <QHostAddress>

#include "modlink/zverrors.h"
#include "modlink/zvmoduleifacesettings.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctltarget.h"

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
        QHostAddress ipValue, maskValue, gatewayValue;
        if (parser.isSet(ip) && !ipv4(parser.value(ip), ipValue))
            return usageError(QStringLiteral("--ip needs an IPv4 address"));
        if (parser.isSet(mask) && !ipv4(parser.value(mask), maskValue))
            return usageError(QStringLiteral("--mask needs an IPv4 mask"));
        if (parser.isSet(gateway) && !parser.value(gateway).isEmpty() && !ipv4(parser.value(gateway), gatewayValue))
            return usageError(QStringLiteral("--gateway needs an IPv4 address or \"\""));
        const QString autoText = parser.value(autoIp);
        if (parser.isSet(autoIp) && autoText != QLatin1String("on") && autoText != QLatin1String("off"))
            return usageError(QStringLiteral("--auto-ip needs on or off"));
        uint portValue = 0;
        if (parser.isSet(tcpPort)) {
            bool ok = false;
            portValue = parser.value(tcpPort).toUInt(&ok);
            if (!ok || portValue == 0 || portValue > 65535)
                return usageError(QStringLiteral("--tcp-port needs a port number"));
        }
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
            settings.ipAddr = ipValue;
        if (parser.isSet(mask))
            settings.ipMask = maskValue;
        if (parser.isSet(gateway))
            settings.ipGate = gatewayValue;
        if (parser.isSet(autoIp))
            settings.autoIpEn = autoText == QLatin1String("on");
        if (parser.isSet(tcpPort))
            settings.tcpPort = quint16(portValue);
        link->writeIfaceSettings(settings, err);
        if (err.isError())
            return fail(err);
        return printJson(ZvctlTarget::ifaceJson(settings));
    }

private:
    static bool ipv4(const QString &text, QHostAddress &address)
    {
        return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol;
    }
};

IfaceSetCommand command;

} // namespace
