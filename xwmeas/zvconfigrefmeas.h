#pragma once

#include "xwmeas/zvconfigref.h"

namespace XwMeas {

class ZvMeasType;

// A reference to measurement `measNum` of channel `channel`.
class ZvConfigRefMeas : public ZvConfigRef
{
    Q_OBJECT

public:
    // Valid, channel 0, measurement 0, unknown type.
    explicit ZvConfigRefMeas(QObject *parent = nullptr);

    int channel() const { return m_channel; }
    int measNum() const { return m_measNum; }
    const ZvMeasType *measType() const { return m_measType; }
    // Whether a measurement of `type` can be the one named: the kind must be
    // the same, or a condition would slide onto whatever measurement took the
    // number. A reference of unknown type names no kind; its number decides.
    bool matchesType(const XwMeas::ZvMeasType *type) const;
    // "<channel + 1>/<measurement + 1>", e.g. "1/2".
    QString displayText() const;

    void setChannel(int channel) { setField(m_channel, channel); }
    void setMeasNum(int measNum) { setField(m_measNum, measNum); }
    void setMeasType(const XwMeas::ZvMeasType *type);

    const XwMeas::ZvConfigRefType *refType() const override;
    XwMeas::ZvConfigRefMeas *copy(QObject *parent) const override;

protected:
    void saveRef(QJsonObject &json) const override;
    void loadRef(const QJsonObject &json) override;

private:
    int m_channel = 0;
    int m_measNum = 0;
    const ZvMeasType *m_measType;
};

} // namespace XwMeas
