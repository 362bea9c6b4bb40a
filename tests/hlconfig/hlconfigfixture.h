#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Reference objects of the two module reference kinds, as a file holds them.
inline QJsonObject ipRef(const QString &addr)
{
    return {{QStringLiteral("RefType"), QStringLiteral("zv_ipaddr")},
            {QStringLiteral("IP"), QJsonObject{{QStringLiteral("IPv4Addr"), addr}, {QStringLiteral("ConTout"), 3000}}}};
}

inline QJsonObject netRef(const QString &name)
{
    return {{QStringLiteral("RefType"), QStringLiteral("zv_netsvc")},
            {QStringLiteral("NetSvc"), QJsonObject{{QStringLiteral("InstanceName"), name}}}};
}

// One "Devices" element; `config` is its "Config" object.
inline QJsonObject deviceElement(const QJsonObject &ref, const QJsonObject &config)
{
    return {{QStringLiteral("DevRef"), ref}, {QStringLiteral("Config"), config}};
}

inline QJsonObject idConfig(const QString &id)
{
    return {{QStringLiteral("InstanceRef"),
             QJsonObject{{QStringLiteral("ObjType"), QStringLiteral("Device")},
                         {QStringLiteral("InstanceID"), id},
                         {QStringLiteral("Scope"), QStringLiteral("global_cfg")}}}};
}

inline QByteArray documentBytes(const QJsonArray &devices, int version = 2)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("Version"), version},
                                     {QStringLiteral("ObjectsIDRegister"), QJsonObject{{QStringLiteral("Types"), QJsonArray()}}},
                                     {QStringLiteral("ConfigDevicesCtl"), QJsonObject{{QStringLiteral("Devices"), devices}}}})
        .toJson(QJsonDocument::Compact);
}
