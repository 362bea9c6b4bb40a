#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include "hlconfig/hlconfigmodificationop.h"

class HLConfigDevice;

// Replaces the module configuration of several devices at once (a read of
// the modules' configurations), so that one Undo brings back what the
// document held before.
class HLDevicesConfigOpSetConfigs : public HLConfigModificationOp
{
public:
    explicit HLDevicesConfigOpSetConfigs(const QString &text);

    // The device's current configuration is kept for the undo.
    void addDevice(const HLConfigDevice *device, const QJsonObject &newConfig);
    bool isEmpty() const { return m_changes.isEmpty(); }

    QString text() const override { return m_text; }
    void apply(HLConfig *config, XwError &err) override;
    void revert(HLConfig *config, XwError &err) override;

private:
    struct Change
    {
        QString instanceText;
        QJsonObject before;
        QJsonObject after;
    };
    void load(HLConfig *config, bool after, XwError &err) const;

    QString m_text;
    QList<Change> m_changes;
};
