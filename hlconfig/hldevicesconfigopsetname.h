#pragma once

#include <QString>

#include "hlconfig/hlconfigmodificationop.h"

class HLConfigDevice;

// Gives a device its own name ("Pump 1 DE"), or takes it away (empty), so
// that it is called by it everywhere instead of its type and address.
class HLDevicesConfigOpSetName : public HLConfigModificationOp
{
public:
    HLDevicesConfigOpSetName(const HLConfigDevice *device, const QString &name);

    QString text() const override;
    bool isValid() const override { return m_before != m_after; }
    void apply(HLConfig *config, XwError &err) override;
    void revert(HLConfig *config, XwError &err) override;

private:
    void set(HLConfig *config, const QString &name, XwError &err) const;

    // Found by instance text: the entry may have been replaced by a removal
    // and its undo since.
    QString m_instanceText;
    QString m_before;
    QString m_after;
};
