/*
 * Builds the discrete-input table from parameter objects. Each object is one column that reads
 * from and writes to the row channel's input configuration through input(). The constructor wires
 * the row filter and the columns; the base model drives them per cell.
 */
#include "editors/zvdinchannelsconfigmodel.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigchannelfilterzvdin.h"
#include "hlconfig/hlconfigchannelzvdin.h"
#include "uikit/tableparameterbool.h"
#include "xwmeas/zvdinchannelconfig.h"

namespace {

// The cast is unchecked, so every row passed to the parameters below must be a discrete-input
// channel.
XwMeas::ZvDinChannelConfig *input(HLConfigChannel *channel)
{
    return static_cast<HLConfigChannelZvDin *>(channel)->dinConfig();
}

class EnabledParam : public TableParameterBool<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("ZvDinChannelsConfigModel", "En"); }
    int width() const override { return 40; }
    // A channel switched off by its own flag cannot be switched on here.
    bool isReadOnly(HLConfigChannel *channel) const override { return !channel->isOwnEnabled(); }
    bool value(HLConfigChannel *channel) const override { return channel->enabledState(); }
    bool setValue(HLConfigChannel *channel, bool on) override
    {
        // A write that changes nothing reports false, and so does switching on a channel whose own
        // flag is off, which mirrors isReadOnly. For example, on=true with the own flag off
        // returns false and leaves the input untouched.
        if (on == channel->enabledState() || (on && !channel->isOwnEnabled()))
            return false;
        input(channel)->setEnabled(on);
        return true;
    }
};

class ChannelParam : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("HLChannelsModel", "Channel"); }
    int width() const override { return 60; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    QVariant displayData(HLConfigChannel *channel, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        // The stored number starts at zero and the table shows it from one, so input number 0
        // appears as 1.
        return input(channel)->number() + 1;
    }
};

class CustomNameParam : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("HLChannelsModel", "Custom name"); }
    int width() const override { return 200; }
    QVariant displayData(HLConfigChannel *channel, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        return input(channel)->customName();
    }
    bool setEditData(HLConfigChannel *channel, const QVariant &value, int role) override
    {
        // Only edit-role writes are taken, and the text is stored as given, an empty one included.
        if (role != Qt::EditRole)
            return false;
        input(channel)->setCustomName(value.toString());
        return true;
    }
};

} // namespace

ZvDinChannelsConfigModel::ZvDinChannelsConfigModel(QObject *parent)
    : HLChannelsModel(parent)
{
    // The add order mirrors the header's Column enum: enabled, module, channel, then custom name.
    addFilter(new HLConfigChannelFilterZvDin);
    addParameter(new EnabledParam);
    addDeviceColumn();
    addParameter(new ChannelParam);
    addParameter(new CustomNameParam);
}
