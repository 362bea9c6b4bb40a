#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMetaType>
#include <QString>

// A module's network interface settings and their 88-byte image.
class ZvModuleIfaceSettings
{
public:
    static constexpr int ImageSize = 88;
    static constexpr int NameSize = 64;

    QString instName;
    QHostAddress ipAddr{QStringLiteral("192.168.0.1")};
    QHostAddress ipMask{QStringLiteral("255.255.255.0")};
    QHostAddress ipGate;        // null: no gateway
    bool autoIpEn = false;
    quint16 tcpPort = 502;

    QByteArray toImage() const;
    // Fills `settings` from an image of at least ImageSize bytes; false (and
    // `settings` untouched) for a shorter one.
    static bool fromImage(const QByteArray &image, ZvModuleIfaceSettings &settings);

    // The name as it goes into its 64-byte field: UTF-8 cut after the last
    // whole character that fits, so no character is ever split.
    static QByteArray nameField(const QString &name);

    bool operator==(const ZvModuleIfaceSettings &other) const = default;
};

Q_DECLARE_METATYPE(ZvModuleIfaceSettings)
