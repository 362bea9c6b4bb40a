#pragma once

#include "xwmeas/zvconfigref.h"

namespace XwMeas {

// A reference to event number `eventNum` (stored as "Channel").
class ZvConfigRefEvent : public ZvConfigRef
{
    Q_OBJECT

public:
    // Not valid, event 0.
    explicit ZvConfigRefEvent(QObject *parent = nullptr);

    int eventNum() const { return m_eventNum; }
    void setEventNum(int eventNum) { setField(m_eventNum, eventNum); }

    const XwMeas::ZvConfigRefType *refType() const override;
    XwMeas::ZvConfigRefEvent *copy(QObject *parent) const override;

protected:
    void saveRef(QJsonObject &json) const override;
    void loadRef(const QJsonObject &json) override;

private:
    int m_eventNum = 0;
};

} // namespace XwMeas
