#pragma once

#include <QPointer>

#include "xwmeas/zvconfigrefctl.h"
#include "xwmeas/zvlogicelementconfig.h"

namespace XwMeas {

class ZvConfigRefMeas;
class ZvMeasCondType;

// A leaf of a logic scheme: a condition (alert, danger, failure, change
// threshold) of a referenced measurement. Its reference is registered with
// the module configuration's registry for as long as the element lives in
// its scheme.
class ZvLogicElementConfigMeasCond : public ZvLogicElementConfig
{
    Q_OBJECT

public:
    ZvLogicElementConfigMeasCond(ZvLogicScheme *scheme, int id);
    ~ZvLogicElementConfigMeasCond() override;
    static const ZvLogicElementType *type();

    ZvConfigRefMeas *measRef() const { return m_measRef; }
    const ZvMeasCondType *condType() const { return m_condType; }
    void setCondType(const XwMeas::ZvMeasCondType *condType);

    void saveElement(QJsonObject &json) const override;
    void loadElement(const QJsonObject &json) override;
    void aboutToRemove() override;

private:
    void unregisterRef();

    QPointer<ZvConfigRefCtl> m_registry;
    ZvConfigRefMeas *m_measRef;
    const ZvMeasCondType *m_condType;
};

} // namespace XwMeas
