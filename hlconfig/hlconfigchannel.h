#pragma once

#include "hlconfig/hlconfigobject.h"

class HLConfigChannelDataDescr;
class HLConfigChannelDirection;
class HLConfigChannelsSource;

// One channel of the document: a uniform view of one item of a module
// configuration, owned by its source.
class HLConfigChannel : public HLConfigObject
{
    Q_OBJECT
public:
    explicit HLConfigChannel(HLConfigChannelsSource *source);

    HLConfigChannelsSource *source() const { return m_source; }

    virtual QString customName() const { return m_customName; }
    virtual void setCustomName(const QString &name);
    virtual const HLConfigChannelDirection *direction() const = 0;
    virtual HLConfigChannelDataDescr *dataDescr() const = 0;
    virtual QString typeId() const = 0;
    virtual QString instanceName() const { return typeId(); }
    virtual QString defaultName() const = 0;
    // The custom name, else sourceName().
    virtual QString displayName() const;
    // The custom name, else defaultName().
    virtual QString shortName() const;
    // The source's display text, ". " and defaultName().
    virtual QString sourceName() const;
    // Where the channel is and what it is; device channels name the device
    // by its custom path.
    virtual QString pathName() const { return sourceName(); }
    // The custom name, " || " and pathName(); pathName() without one.
    virtual QString fullName() const;
    // The channel's own switch, independent of its configuration item.
    virtual bool isOwnEnabled() const { return true; }
    virtual bool isInput() const;
    virtual bool isAccessible() const { return true; }
    virtual bool isEnabled() const = 0;

    // Counts as enabled: its own switch and its item both on.
    bool enabledState() const { return isOwnEnabled() && isEnabled(); }

    // "ch_<source type key>_<source instance text>_chinst_<instance name>",
    // unless one was loaded.
    QString configKey() const;
    QString computedConfigKey() const;

Q_SIGNALS:
    void enableStateChanged(bool enabled);

protected:
    // "ConfigKey" and "CustomName"; an empty key is recomputed.
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private:
    HLConfigChannelsSource *m_source;
    QString m_customName;
    QString m_configKey;
};
