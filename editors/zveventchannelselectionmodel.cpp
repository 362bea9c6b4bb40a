/*
 * Builds the read-only table of the event selection dialog. The base model supplies the module
 * column, and two parameters add the event number and the custom name. Both read the event
 * configuration behind each row's channel.
 */
#include "editors/zveventchannelselectionmodel.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigchannelzvevent.h"
#include "xwmeas/zveventconfig.h"

namespace {

XwMeas::ZvEventConfig *event(HLConfigChannel *channel)
{
    // The static cast relies on every row being an event channel, which is what the base model's
    // event filter is added for.
    return static_cast<HLConfigChannelZvEvent *>(channel)->eventConfig();
}

class EventParam : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("ZvEventChannelSelectionModel", "Event"); }
    int width() const override { return 90; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    QVariant displayData(HLConfigChannel *channel, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        // Stored numbers start at 0 but are shown from 1, so event number 1 appears as 2.
        return event(channel)->number() + 1;
    }
};

class CustomNameParam : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("HLChannelsModel", "Custom name"); }
    int width() const override { return 200; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    QVariant displayData(HLConfigChannel *channel, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        return event(channel)->customName();
    }
};

} // namespace

ZvEventChannelSelectionModel::ZvEventChannelSelectionModel(QObject *parent)
    : ZvEventsConfigBaseModel(parent)
{
    // The order of these calls fixes the column order, matching the Column enum: module, event,
    // custom name.
    addDeviceColumn();
    addParameter(new EventParam);
    addParameter(new CustomNameParam);
}
