#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "xwmeas/xwerror.h"

namespace XwMeas {
class ZvModuleConfig;
class ZvModuleTypeInfo;
}

// What the configuration commands share: module types given as codes,
// configuration JSON and image files.
class ZvctlConfigFile
{
public:
    // "T,M,R,S" (type, modification, revision, system code); null with
    // `error` set when malformed or naming no known module type.
    static const XwMeas::ZvModuleTypeInfo *parseModuleType(const QString &text, QString &error);

    // A configuration bound to `type`, filled from module configuration
    // JSON ({"DevTypeName":"ZV","Zv":{...}}) read from `path`.
    static std::unique_ptr<XwMeas::ZvModuleConfig> loadJson(const QByteArray &json, const QString &path,
                                                            const XwMeas::ZvModuleTypeInfo *type, XwError &err);
    // Configuration files are a few hundred KiB at most; more is refused.
    static QByteArray readJsonFile(const QString &path, XwError &err);
    // Read in bounded steps, so a device or FIFO cannot exhaust memory.
    static QByteArray readFile(const QString &path, qint64 maxSize, XwError &err);

    // {"size", "crc32"} of an image, for the commands' JSON answers.
    static QJsonObject imageSummary(const QByteArray &image);

    static XwError error(const QString &message);

    // The arguments of the offline image commands: --module-type T,M,R,S,
    // an optional -o FILE and exactly one input file.
    struct OfflineArgs
    {
        const XwMeas::ZvModuleTypeInfo *type = nullptr;
        QString input;
        QString output; // empty: print
    };
    // An empty text on success, else the usage error to report.
    static QString parseOfflineArgs(const QStringList &arguments, const QString &command, const QString &inputName,
                                    const QString &outputHelp, const QString &outputName, OfflineArgs &args);
};
