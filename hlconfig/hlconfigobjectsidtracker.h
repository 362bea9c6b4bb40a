/*
 * A module that stores the document's id register under its module name and empties it when the
 * document is cleared.
 */
#pragma once

#include "hlconfig/hlconfigmoduleobject.h"
#include "hlconfig/hlobjectinstanceidtracker.h"

// The document module "ObjectsIDRegister": the document's id register.
class HLConfigObjectsIDTracker : public HLConfigModuleObject
{
    Q_OBJECT
public:
    explicit HLConfigObjectsIDTracker(HLConfig *config, QObject *parent = nullptr);

    static QString moduleName() { return QStringLiteral("ObjectsIDRegister"); }
    QString name() const override { return moduleName(); }
    void clear() override { m_tracker.clear(); }

    // Instance-id objects register through this pointer, which they receive at construction.
    HLObjectInstanceIDTracker *tracker() { return &m_tracker; }

protected:
    // The module's JSON is the tracker's own JSON, with no wrapper object.
    void loadJson(const QJsonObject &obj, XwError &err) override { m_tracker.load(obj, err); }
    void saveJson(QJsonObject &obj) const override { m_tracker.save(obj); }

private:
    HLObjectInstanceIDTracker m_tracker;
};
