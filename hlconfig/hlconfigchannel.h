#pragma once

#include "hlconfig/hlconfigobject.h"

class HLConfigChannelsSource;

// One channel of the document: a uniform view of one item of a module
// configuration, owned by its source.
class HLConfigChannel : public HLConfigObject
{
    Q_OBJECT
public:
    explicit HLConfigChannel(HLConfigChannelsSource *source);

    HLConfigChannelsSource *source() const { return m_source; }

protected:
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private:
    HLConfigChannelsSource *m_source;
};
