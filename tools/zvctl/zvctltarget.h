#pragma once

#include <QCommandLineParser>
#include <QJsonObject>
#include <QStringList>

#include <memory>

#include "modlink/zvconnectionparams.h"
#include "modlink/zvmodbusconnection.h"

class ZvModuleIfaceSettings;

// What the module commands share: "<command> TARGET [--timeout MS]" with
// TARGET = HOST[:PORT] (502 when absent), and opening the link with the
// keys from the configurator's settings.
class ZvctlTarget
{
public:
    // Adds --timeout to `parser`, parses `arguments` and the one positional
    // TARGET (plus `extraPositional` more, returned in `rest`). Returns -1 on
    // success, else the exit code of the usage error it reported.
    static int parse(QCommandLineParser &parser, const QStringList &arguments, ZvConnectionParams &params,
                     int extraPositional = 0, QStringList *rest = nullptr);

    // HOST, HOST:PORT, [IPV6] or [IPV6]:PORT; false with `error` set.
    static bool parseTarget(const QString &text, ZvConnectionParams &params, QString &error);

    static std::unique_ptr<ZvModbusConnection> connect(const ZvConnectionParams &params, XwError &err);

    static QJsonObject ifaceJson(const ZvModuleIfaceSettings &s);
};
