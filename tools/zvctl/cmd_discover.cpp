// zvctl discover [--seconds S] [--interface NAME]: the modules that announce
// themselves by multicast DNS, as seen after S seconds of browsing.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "discovery/netautodiscoveryrecord.h"
#include "discovery/netautodiscoveryserver.h"
#include "discovery/netautodiscoveryservicetype.h"
#include "discovery/zvnetautodiscoveryrecordinfo.h"
#include "modlink/zvdeviceresolver.h"
#include "tools/zvctl/zvctlcommand.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "xwmeas/zvmoduletypes.h"

namespace {

// Builds one JSON object per discovered module. The type name comes from looking the module type
// up by its four ids. A null address becomes an empty string, and the unsigned ids are cast to
// qint64 so the JSON value holds the integer.
QJsonObject toJson(const XwMeas::NetAutodiscoveryRecord &record, const XwMeas::ZvNetAutodiscoveryRecordInfo &rec)
{
    const XwMeas::ZvModuleTypeInfo *type =
        XwMeas::moduleTypeFor(int(rec.devTypeId()), int(rec.devModId()), int(rec.devRev()), int(rec.systemId()));
    const QHostAddress address = rec.hostAddress();
    return QJsonObject{
        {QStringLiteral("instanceName"), rec.instanceName()},
        {QStringLiteral("hostName"), rec.hostName()},
        {QStringLiteral("address"), address.isNull() ? QString() : address.toString()},
        {QStringLiteral("port"), rec.port()},
        {QStringLiteral("interface"), rec.netInterface().name()},
        {QStringLiteral("serviceType"), record.serviceType()->serviceType()},
        {QStringLiteral("serial"), rec.serial()},
        {QStringLiteral("devName"), rec.devName()},
        {QStringLiteral("devType"), rec.devType()},
        {QStringLiteral("devRev"), qint64(rec.devRev())},
        {QStringLiteral("fwVersion"), rec.fwVersion()},
        {QStringLiteral("hwType"), rec.hwType()},
        {QStringLiteral("hwRev"), qint64(rec.hwRev())},
        {QStringLiteral("sysType"), rec.sysType()},
        {QStringLiteral("devTypeId"), qint64(rec.devTypeId())},
        {QStringLiteral("devModId"), qint64(rec.devModId())},
        {QStringLiteral("systemId"), qint64(rec.systemId())},
        {QStringLiteral("typeName"), type->typeName()},
    };
}

class DiscoverCommand : public ZvctlCommand
{
public:
    DiscoverCommand()
        : ZvctlCommand(QStringLiteral("discover"), QStringLiteral("discover [--seconds S] [--interface NAME]"),
                       QStringLiteral("List the modules announced by multicast DNS"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                               QStringLiteral("How long to listen (default 3)"), QStringLiteral("S"),
                                               QStringLiteral("3"));
        const QCommandLineOption interfaceOption(QStringLiteral("interface"),
                                                 QStringLiteral("Listen on this interface only (repeatable)"),
                                                 QStringLiteral("NAME"));
        parser.addOptions({secondsOption, interfaceOption});
        if (!parseArguments(parser, arguments))
            return usageError(parser.errorText());
        if (!parser.positionalArguments().isEmpty())
            return usageError(QStringLiteral("discover takes no arguments"));
        bool ok = false;
        const double seconds = parser.value(secondsOption).toDouble(&ok);
        // The negated comparison also rejects NaN; accepted values lie in (0, 3600], so "0.5"
        // listens for 500 ms.
        if (!ok || !(seconds > 0) || seconds > 3600)
            return usageError(QStringLiteral("--seconds needs a number of seconds between 0 and 3600"));
        const QStringList interfaces = parser.values(interfaceOption);
        // Every interface name is checked before listening starts, so a typo fails at once.
        for (const QString &name : interfaces) {
            if (!QNetworkInterface::interfaceFromName(name).isValid())
                return usageError(QStringLiteral("no network interface named '%1'").arg(name));
        }

        XwMeas::NetAutodiscoveryServer server;
        server.setInterfaceNames(interfaces);
        // The server browses for every service type the device resolver knows.
        for (const XwMeas::NetAutodiscoveryServiceType *type : XwMeas::ZvDeviceResolver::instance()->serviceTypes())
            server.addServiceType(type);
        // The timer quits the event loop after the given time; the server collects announcements
        // while exec runs.
        QTimer::singleShot(int(seconds * 1000), QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
        server.stop();

        QList<QJsonObject> modules;
        for (const auto &record : server.records()) {
            // infoCopy hands back an owned copy; records whose info is not the Zv kind are
            // skipped.
            const std::unique_ptr<XwMeas::NetAutodiscoveryRecordInfo> info(record->infoCopy());
            if (const auto *rec = dynamic_cast<const XwMeas::ZvNetAutodiscoveryRecordInfo *>(info.get()))
                modules.append(toJson(*record, *rec));
        }
        // Sorted by instance name so the output order does not depend on the order announcements
        // arrived.
        std::sort(modules.begin(), modules.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(QStringLiteral("instanceName")).toString() < b.value(QStringLiteral("instanceName")).toString();
        });
        QJsonArray out;
        for (const QJsonObject &m : std::as_const(modules))
            out.append(m);
        return printJson(out);
    }
};

DiscoverCommand command;

} // namespace
