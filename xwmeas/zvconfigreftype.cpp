/*
 * Creates the two reference kinds once on first use. Their ids are what references write as
 * "Type", and byId() searches them in the order meas, event.
 */
#include "xwmeas/zvconfigreftype.h"

namespace XwMeas {

const ZvConfigRefType *ZvConfigRefTypes::meas()
{
    static const auto *value = new ZvConfigRefType("zv_reftype_meas");
    return value;
}

const ZvConfigRefType *ZvConfigRefTypes::event()
{
    static const auto *value = new ZvConfigRefType("zv_reftype_evt");
    return value;
}

const QList<const ZvConfigRefType *> &ZvConfigRefTypes::list()
{
    static const QList<const ZvConfigRefType *> values{meas(), event()};
    return values;
}

const ZvConfigRefType *ZvConfigRefTypes::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
