#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include "hlconfig/hlconfigmodificationop.h"
#include "hlconfig/hldeviceconfigwatch.h"

class HLConfigDevice;

// Replaces the module configuration of one or several devices, holding each
// configuration before and after, so that one Undo brings back exactly what
// the document held before: a read of the modules' configurations, and
// every edit an editor makes (see HLDeviceConfigEdit). The first apply of
// new configurations also records the modules whose references followed
// them, and unbinds references whose measurement or event is gone.
class HLDevicesConfigOpSetConfigs : public HLConfigModificationOp
{
public:
    explicit HLDevicesConfigOpSetConfigs(const QString &text);

    // The device's current configuration is kept for the undo.
    void addDevice(const HLConfigDevice *device, const QJsonObject &newConfig);
    void addChange(const QString &instanceText, const QJsonObject &before, const QJsonObject &after);
    bool isEmpty() const { return m_changes.isEmpty(); }

    // The change is already in the document (an editor made it): the first
    // apply only records it, later ones (redo) load the after state.
    void setAlreadyApplied() { m_applied = true; }
    // Edits of the same cell in quick succession become one modification.
    void setMergeKey(const QString &key) { m_mergeKey = key; }

    QString text() const override { return m_text; }
    QString mergeKey() const override { return m_mergeKey; }
    bool isMergeable() const override { return !m_mergeKey.isEmpty(); }
    bool canMergeWith(const HLConfigModificationOp *previous) const override;
    bool mergeWith(const HLConfigModificationOp *previous) override;
    // A merge that returned everything to where it started leaves nothing to undo.
    bool isValid() const override;
    void apply(HLConfig *config, XwError &err) override;
    void revert(HLConfig *config, XwError &err) override;

private:
    using Change = HLDeviceConfigWatch::Change;
    void load(HLConfig *config, bool after, XwError &err) const;
    void applyFirst(HLConfig *config, XwError &err);

    QString m_text;
    QString m_mergeKey;
    QList<Change> m_changes;
    bool m_applied = false;
    bool m_recorded = false;
};
