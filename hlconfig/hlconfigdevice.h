#pragma once

#include <QObject>
#include <QString>

// A configured module of the document. For now it carries only what the
// shell shows and stores about it; its reference, configuration and live
// state come with the configuration framework.
class HLConfigDevice : public QObject
{
    Q_OBJECT
public:
    HLConfigDevice(const QString &instanceText, const QString &refKey,
                   const QString &locationText, QObject *parent = nullptr);

    // The stable key of the entry in the document, e.g. "Device3".
    QString instanceText() const { return m_instanceText; }
    // The reference's key with "/" replaced by "-", usable as a settings key.
    QString refKey() const { return m_refKey; }
    QString locationText() const { return m_locationText; }
    QString displayName() const;

    QString customName() const { return m_customName; }
    void setCustomName(const QString &name);

Q_SIGNALS:
    void customNameChanged(const QString &name);

private:
    QString m_instanceText;
    QString m_refKey;
    QString m_locationText;
    QString m_customName;
};
