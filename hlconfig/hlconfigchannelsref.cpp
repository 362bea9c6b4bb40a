/*
 * Constructor and JSON hooks: loading ignores its input and sets no error; saving writes nothing.
 */
#include "hlconfig/hlconfigchannelsref.h"

HLConfigChannelsRef::HLConfigChannelsRef(HLConfig *config, QObject *parent)
    : HLConfigObject(config, parent)
{
}

void HLConfigChannelsRef::loadJson(const QJsonObject &obj, XwError &err)
{
    Q_UNUSED(obj);
    Q_UNUSED(err);
}

void HLConfigChannelsRef::saveJson(QJsonObject &obj) const
{
    Q_UNUSED(obj);
}
