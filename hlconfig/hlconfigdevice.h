#pragma once

#include <QJsonObject>
#include <QString>

#include "hlconfig/hlconfiginstanceidobject.h"

// A configured module of the document (object type "Device").
//
// Until the module references land in the module link, the entry keeps its
// "DevRef" object and its module configuration ("ll") as they were read, so
// that a load followed by a save loses nothing; identity and texts come from
// the reference members that are already fixed ("RefType", "IP", "NetSvc").
class HLConfigDevice : public HLConfigInstanceIDObject
{
    Q_OBJECT
public:
    static QString objectType() { return QStringLiteral("Device"); }

    HLConfigDevice(HLConfig *config, const QJsonObject &devRef, QObject *parent = nullptr);

    QJsonObject devRef() const { return m_devRef; }
    void setDevRef(const QJsonObject &devRef);
    QString refType() const;
    // The reference's identity with "/" replaced by "-", usable as a settings key.
    QString refKey() const;
    QString locationText() const;
    QString fullLocationText() const { return locationText(); }
    QString displayName() const;
    // Same module: same reference type and the same address or name.
    bool sameRef(const QJsonObject &devRef) const;

    QJsonObject moduleConfigJson() const { return m_ll; }

    QString customName() const { return m_customName; }
    void setCustomName(const QString &name);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    static QString refKeyOf(const QJsonObject &devRef);

Q_SIGNALS:
    void enableStateChanged(bool enabled);
    void customNameChanged(const QString &name);

protected:
    void loadObjectJson(const QJsonObject &obj, XwError &err) override;
    void saveObjectJson(QJsonObject &obj) const override;

private:
    QJsonObject m_devRef;
    QJsonObject m_ll;
    QString m_customName;
    bool m_enabled = true;
};
