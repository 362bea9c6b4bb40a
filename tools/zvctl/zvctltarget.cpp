/*
 * Reads the shared TARGET and --timeout of the single-module commands into ZvConnectionParams and
 * opens a link with them. parse() reads the command line and passes the positional TARGET to
 * parseTarget(), which splits host from port, checks the bracketed IPv6 and numeric IPv4 forms,
 * and defaults the port to 502. connect() builds the link with keys from the configurator's
 * settings, and ifaceJson() renders a module's interface settings for the JSON answers.
 */
#include "tools/zvctl/zvctltarget.h"

#include <QHostAddress>
#include <QSettings>

#include "modlink/zvlinkkeys.h"
#include "modlink/zvmoduleifacesettings.h"
#include "tools/zvctl/zvctlcommand.h"
#include "xwmeas/xwipv4.h"

bool ZvctlTarget::parseTarget(const QString &text, ZvConnectionParams &params, QString &error)
{
    QString host = text;
    QString port;
    // Bracketed form: in "[::1]:1502" the ']' is at index 4, giving host "::1" and port "1502";
    // anything other than ':' after ']' is rejected.
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0 || (close + 1 < text.size() && text.at(close + 1) != QLatin1Char(':'))) {
            error = QStringLiteral("bad target '%1'").arg(text);
            return false;
        }
        host = text.mid(1, close - 1);
        // "[::1]:" leaves the port empty, so the default 502 applies.
        if (close + 1 < text.size())
            port = text.mid(close + 2);
        if (QHostAddress(host).protocol() != QAbstractSocket::IPv6Protocol) {
            error = QStringLiteral("bad IPv6 address '%1'").arg(host);
            return false;
        }
    } else if (text.count(QLatin1Char(':')) == 1) {
        host = text.section(QLatin1Char(':'), 0, 0);
        port = text.section(QLatin1Char(':'), 1);
        if (port.isEmpty()) {
            error = QStringLiteral("bad target '%1'").arg(text);
            return false;
        }
    }
    // A name or address, never something that could pass for an option.
    if (host.isEmpty() || host.startsWith(QLatin1Char('-'))) {
        error = QStringLiteral("bad target '%1'").arg(text);
        return false;
    }
    // The resolver would read "1.2.3" as 1.2.0.3 and "010.0.0.1" as 8.0.0.1.
    if (XwMeas::XwIPv4::looksNumeric(host)) {
        quint32 address = 0;
        if (!XwMeas::XwIPv4::parse(host, address) || !XwMeas::XwIPv4::isModuleAddress(address)) {
            error = QStringLiteral("bad module address '%1' (four decimal octets; not 0.0.0.0, broadcast or "
                                   "multicast)").arg(host);
            return false;
        }
        // A numeric host is replaced by the text XwIPv4 gives for the parsed address.
        host = XwMeas::XwIPv4::toString(address);
    }
    params.host = host;
    params.port = 502;
    // A given port must parse as an unsigned number from 1 to 65535.
    if (!port.isEmpty()) {
        bool ok = false;
        const uint value = port.toUInt(&ok);
        if (!ok || value == 0 || value > 65535) {
            error = QStringLiteral("bad port '%1'").arg(port);
            return false;
        }
        params.port = quint16(value);
    }
    return true;
}

int ZvctlTarget::parse(QCommandLineParser &parser, const QStringList &arguments, ZvConnectionParams &params,
                       int extraPositional, QStringList *rest)
{
    const QCommandLineOption timeout(QStringLiteral("timeout"),
                                     QStringLiteral("Response timeout in milliseconds (default 3000)."),
                                     QStringLiteral("MS"), QStringLiteral("3000"));
    parser.addOption(timeout);
    if (!ZvctlCommand::parseArguments(parser, arguments))
        return ZvctlCommand::usageError(parser.errorText());
    const QStringList positional = parser.positionalArguments();
    // TARGET plus exactly extraPositional further arguments are needed; an empty list gets its own
    // message.
    if (positional.size() != 1 + extraPositional)
        return ZvctlCommand::usageError(positional.isEmpty() ? QStringLiteral("no TARGET given")
                                                             : QStringLiteral("wrong number of arguments"));
    QString error;
    if (!parseTarget(positional.first(), params, error))
        return ZvctlCommand::usageError(error);
    bool ok = false;
    const uint ms = parser.value(timeout).toUInt(&ok);
    if (!ok || ms == 0 || ms > 600000)
        return ZvctlCommand::usageError(QStringLiteral("--timeout needs 1 to 600000 milliseconds"));
    params.timeoutMs = ms;
    // The extra positionals come back in order, without TARGET.
    if (rest)
        *rest = positional.mid(1);
    return -1;
}

std::unique_ptr<ZvModbusConnection> ZvctlTarget::connect(const ZvConnectionParams &params, XwError &err)
{
    // The keys live in the configurator's own settings, so both tools agree.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Norvel"),
                       QStringLiteral("ZV Configurator"));
    auto link = std::make_unique<ZvModbusConnection>(ZvLinkKeys::fromSettings(settings));
    // The link is returned even when open() fails; the caller must check err before relying on it.
    link->open(params, err);
    return link;
}

QJsonObject ZvctlTarget::ifaceJson(const ZvModuleIfaceSettings &s)
{
    // A null gateway is written as an empty string, and the TCP port as a plain int.
    return QJsonObject{
        {QStringLiteral("instanceName"), s.instName},
        {QStringLiteral("ipAddress"), s.ipAddr.toString()},
        {QStringLiteral("ipMask"), s.ipMask.toString()},
        {QStringLiteral("gateway"), s.ipGate.isNull() ? QString() : s.ipGate.toString()},
        {QStringLiteral("autoIp"), s.autoIpEn},
        {QStringLiteral("tcpPort"), int(s.tcpPort)},
    };
}
