/*
 * Provides one read-only "Event" column. Its text, for display and tooltip, is the module text and
 * the event's full name joined by a comma. eventText is static so other code can show the same
 * text for a channel.
 */
#include "editors/zveventsconfigheadermodel.h"

#include <QCoreApplication>

#include "editors/zvchannelconfigparamdevice.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "xwmeas/zveventconfig.h"

namespace {

class EventParam : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("ZvEventsConfigHeaderModel", "Event"); }
    int width() const override { return 350; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    // A list to choose from, not a table: no read-only shading.
    QVariant data(HLConfigChannel *channel, int role) const override { return displayData(channel, role); }
    QVariant displayData(HLConfigChannel *channel, int role) const override
    {
        // The tooltip repeats the text, which helps when the 350-pixel column cuts it off.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return QVariant();
        return ZvEventsConfigHeaderModel::eventText(channel);
    }
};

} // namespace

ZvEventsConfigHeaderModel::ZvEventsConfigHeaderModel(QObject *parent)
    : ZvEventsConfigBaseModel(parent)
{
    addParameter(new EventParam);
}

QString ZvEventsConfigHeaderModel::eventText(const HLConfigChannel *channel)
{
    const auto *event = qobject_cast<const HLConfigChannelZvEvent *>(channel);
    // A non-event channel, or one without its event configuration, shows as empty text.
    if (!event || !event->eventConfig())
        return QString();
    return QStringLiteral("%1, %2").arg(ZvChannelConfigParamDevice::deviceText(event->device()),
                                        event->eventConfig()->fullName());
}
