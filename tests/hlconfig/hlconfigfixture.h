/*
 * Helpers that build the inputs the configuration tests feed in: module type lookups, IP-address
 * and network-service device references, and the JSON a saved configuration holds. deviceElement,
 * idConfig and documentBytes nest inside one another to produce a whole document with an id
 * register and a device list, so a test can write exactly the elements it wants loaded.
 */
#pragma once

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypes.h"

// A TM-62 (Rovas-ICP) unless other codes are given.
inline const XwMeas::ZvModuleTypeInfo *moduleType(int typeCode = 2, int systemCode = 0)
{
    return XwMeas::moduleTypeFor(typeCode, 0, 3, systemCode);
}

inline XwMeas::ZvDeviceRefIpAddr ipRef(const QString &addr, const XwMeas::ZvModuleTypeInfo *type = moduleType())
{
    return XwMeas::ZvDeviceRefIpAddr(XwMeas::ZvModuleInfo(type), QHostAddress(addr));
}

inline XwMeas::ZvDeviceRefNetSvc netRef(const QString &name, const XwMeas::ZvModuleTypeInfo *type = moduleType())
{
    return XwMeas::ZvDeviceRefNetSvc(XwMeas::ZvModuleInfo(type), name);
}

// One "Devices" element; `config` is its "Config" object.
inline QJsonObject deviceElement(const QJsonObject &ref, const QJsonObject &config)
{
    return {{QStringLiteral("DevRef"), ref}, {QStringLiteral("Config"), config}};
}

inline QJsonObject deviceElement(const XwMeas::DeviceRef &ref, const QJsonObject &config)
{
    return deviceElement(ref.toJson(), config);
}

// Wraps the id as an InstanceRef of object type Device; tests also pass text that is not a number,
// negative or out of range here.
inline QJsonObject idConfig(const QString &id)
{
    return {{QStringLiteral("InstanceRef"),
             QJsonObject{{QStringLiteral("ObjType"), QStringLiteral("Device")},
                         {QStringLiteral("InstanceID"), id},
                         {QStringLiteral("Scope"), QStringLiteral("global_cfg")}}}};
}

// The register's Types array is left empty and the version defaults to 2, the version an empty
// document saves.
inline QByteArray documentBytes(const QJsonArray &devices, int version = 2)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("Version"), version},
                                     {QStringLiteral("ObjectsIDRegister"), QJsonObject{{QStringLiteral("Types"), QJsonArray()}}},
                                     {QStringLiteral("ConfigDevicesCtl"), QJsonObject{{QStringLiteral("Devices"), devices}}}})
        .toJson(QJsonDocument::Compact);
}
