#pragma once

#include "hlconfig/hlobjectinstanceref.h"

class HLObjectInstanceIDTracker;

// The identity an object carries: its register, its reference and whether
// the id is registered.
class HLObjectInstance : public HLStoredItem
{
public:
    HLObjectInstance(HLObjectInstanceIDTracker *tracker, const QString &type, qint64 id);

    const HLObjectInstanceRef &ref() const { return m_ref; }
    bool isRegistered() const { return m_registered; }

    // Takes a fresh id when there is none; a taken or invalid id still
    // marks the instance registered and the error goes to the caller.
    void registerInstance(XwError &err);
    void unregisterInstance();

protected:
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private:
    HLObjectInstanceIDTracker *m_tracker;
    HLObjectInstanceRef m_ref;
    bool m_registered = false;
};
