#include "hlconfig/hlconfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "hlconfig/hlconfigdevicesctl.h"

HLConfig::HLConfig(QObject *parent)
    : QObject(parent)
    , m_devices(new HLConfigDevicesCtl(this))
{
}

void HLConfig::clear()
{
    m_devices->clear();
}

QByteArray HLConfig::saveToBytes(XwError &err) const
{
    if (err.isError())
        return {};
    return QJsonDocument(QJsonObject()).toJson(QJsonDocument::Compact);
}

void HLConfig::loadFromBytes(const QByteArray &data, XwError &err)
{
    if (err.isError())
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject()) {
        err = XwError(-12, QStringLiteral("HL"), tr("Invalid configuration format"));
        return;
    }
    clear();
}

void HLConfig::saveToFile(const QString &path, XwError &err) const
{
    if (err.isError())
        return;
    const QByteArray data = saveToBytes(err);
    if (err.isError())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err = XwError(-201, QStringLiteral("HL"), tr("Cannot create file: %1").arg(path));
        return;
    }
    if (file.write(data) != data.size() || !file.flush())
        err = XwError(-202, QStringLiteral("HL"), tr("Cannot write to file: %1").arg(path));
    file.close();
}

void HLConfig::loadFromFile(const QString &path, XwError &err)
{
    if (err.isError())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err = XwError(-200, QStringLiteral("HL"), tr("Cannot open file: %1").arg(path));
        return;
    }
    const QByteArray data = file.readAll();
    file.close();
    loadFromBytes(data, err);
}
