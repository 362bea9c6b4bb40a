#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// The kind of target a configuration reference points at. These values are
// never shown, so they carry no display text.
class ZvConfigRefType : public EnumNamedValue<QString>
{
public:
    QString id() const override { return QString::fromLatin1(m_id); }
    QString displayName() const override { return QString(); }

private:
    friend class ZvConfigRefTypes;
    explicit ZvConfigRefType(const char *id) : m_id(id) {}
    const char *m_id;
};

class ZvConfigRefTypes
{
public:
    static const ZvConfigRefType *meas();
    static const ZvConfigRefType *event();
    static const QList<const ZvConfigRefType *> &list();
    static const ZvConfigRefType *byId(const QString &id);
};

} // namespace XwMeas
