/*
 * Builds a relay table for one relay kind from parameter objects. Each object is a column that
 * reads and writes the row relay's output configuration through relay(). Plain settings use the
 * bool, int and combo-box parameter bases. The two event columns use ZvDoutChannelConfigParamEvent
 * and share the base model's device filter, so the event dialog can start on the module the table
 * shows. For the high-power kind, headerData adds a note to every header tool tip.
 */
#include "editors/zvdoutchannelsconfigmodel.h"

#include <QCoreApplication>

#include "editors/zvdoutchannelconfigparamevent.h"
#include "hlconfig/hlconfigchannelfilterzvdout.h"
#include "hlconfig/hlconfigchannelzvdout.h"
#include "uikit/tableparameterbool.h"
#include "uikit/tableparametercomboboxvals.h"
#include "uikit/tableparameterint.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zvdoutnormalopstate.h"

namespace {

// Upper bound of the delay in milliseconds, used both as the editor's maximum and to refuse larger
// writes.
constexpr int MaximumDelay = 99999;

// The cast is unchecked, so every row handed to the parameters must be a relay channel.
XwMeas::ZvDoutChannelConfig *relay(HLConfigChannel *channel)
{
    return static_cast<HLConfigChannelZvDout *>(channel)->doutConfig();
}

class EnabledParam : public TableParameterBool<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("ZvDoutChannelsConfigModel", "En"); }
    int width() const override { return 40; }
    // A channel switched off by its own flag cannot be switched on here.
    bool isReadOnly(HLConfigChannel *channel) const override { return !channel->isOwnEnabled(); }
    bool value(HLConfigChannel *channel) const override { return channel->enabledState(); }
    bool setValue(HLConfigChannel *channel, bool on) override
    {
        // A write that changes nothing reports false, as does switching on a channel whose own
        // flag is off; this keeps the column in line with isReadOnly.
        if (on == channel->enabledState() || (on && !channel->isOwnEnabled()))
            return false;
        relay(channel)->setEnabled(on);
        return true;
    }
};

class ChannelParam : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("HLChannelsModel", "Channel"); }
    // The header needs about 60 in the usual fonts; 50 clipped it.
    int width() const override { return 70; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    QVariant displayData(HLConfigChannel *channel, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        // The zero-based relay number is shown from one.
        return relay(channel)->number() + 1;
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
        return relay(channel)->customName();
    }
    bool setEditData(HLConfigChannel *channel, const QVariant &value, int role) override
    {
        // Only edit-role writes are taken, and the text is stored unchanged.
        if (role != Qt::EditRole)
            return false;
        relay(channel)->setCustomName(value.toString());
        return true;
    }
};

class NormalStateParam : public TableParameterComboBoxVals<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("ZvDoutChannelsConfigModel", "Normal State"); }
    int width() const override { return 180; }
    QList<Item> items(HLConfigChannel *) const override
    {
        QList<Item> entries;
        // There is one entry per state in the library's list order. The state id is the value that
        // setCurrent later looks up.
        for (const XwMeas::ZvDoutNormalOpState *state : XwMeas::ZvDoutNormalOpStates::list())
            entries.append({state->displayName(), state->id()});
        return entries;
    }
    QString currentText(HLConfigChannel *channel) const override
    {
        return relay(channel)->normalState()->displayName();
    }
    QVariant currentValue(HLConfigChannel *channel) const override { return relay(channel)->normalState()->id(); }
    bool setCurrent(HLConfigChannel *channel, const QVariant &value) override
    {
        // An id that matches no state gives null, and the write is refused with the relay
        // unchanged.
        const XwMeas::ZvDoutNormalOpState *state = XwMeas::ZvDoutNormalOpStates::byId(value.toString());
        if (!state)
            return false;
        relay(channel)->setNormalState(state);
        return true;
    }
};

// A yes/no setting picked from two named entries.
class TwoStateParam : public TableParameterComboBoxVals<HLConfigChannel *>
{
public:
    // Subclasses supply the two texts and the accessors; this class turns them into a two-entry
    // combo box.
    virtual QString offText() const = 0;
    virtual QString onText() const = 0;
    virtual bool state(HLConfigChannel *channel) const = 0;
    virtual void setState(HLConfigChannel *channel, bool on) = 0;

    int width() const override { return 110; }
    // The first entry carries false and the second true, so the off text is always listed first.
    QList<Item> items(HLConfigChannel *) const override { return {{offText(), false}, {onText(), true}}; }
    QString currentText(HLConfigChannel *channel) const override { return state(channel) ? onText() : offText(); }
    QVariant currentValue(HLConfigChannel *channel) const override { return state(channel); }
    bool setCurrent(HLConfigChannel *channel, const QVariant &value) override
    {
        // The value is converted with toBool and always accepted; a non-bool value follows
        // QVariant's conversion rules.
        setState(channel, value.toBool());
        return true;
    }
};

class InitialStateParam : public TwoStateParam
{
public:
    QString name() const override { return QCoreApplication::translate("ZvDoutChannelsConfigModel", "Initial State"); }
    QString offText() const override { return QCoreApplication::translate("ZvDoutChannelsConfigModel", "Normal"); }
    QString onText() const override { return QCoreApplication::translate("ZvDoutChannelsConfigModel", "Alarm"); }
    bool state(HLConfigChannel *channel) const override { return relay(channel)->initialState(); }
    void setState(HLConfigChannel *channel, bool on) override { relay(channel)->setInitialState(on); }
};

class LatchingParam : public TwoStateParam
{
public:
    // The header and the value are the same word in English only.
    QString name() const override
    {
        // The disambiguations "Param" and "Value" keep the two identical source texts as separate
        // translation entries.
        return QCoreApplication::translate("ZvDoutChannelsConfigModel", "Latching", "Param");
    }
    QString offText() const override
    {
        return QCoreApplication::translate("ZvDoutChannelsConfigModel", "Non-Latching");
    }
    QString onText() const override
    {
        return QCoreApplication::translate("ZvDoutChannelsConfigModel", "Latching", "Value");
    }
    bool state(HLConfigChannel *channel) const override { return relay(channel)->isLatching(); }
    void setState(HLConfigChannel *channel, bool on) override { relay(channel)->setLatching(on); }
};

class DelayParam : public TableParameterInt<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("ZvDoutChannelsConfigModel", "Delay"); }
    int width() const override { return 120; }
    int value(HLConfigChannel *channel) const override { return relay(channel)->delay(); }
    bool setValue(HLConfigChannel *channel, int ms) override
    {
        // Values outside 0 to MaximumDelay are refused with the relay unchanged. For example,
        // 100000 or -1 return false, while 0 and 99999 are stored.
        if (ms < 0 || ms > MaximumDelay)
            return false;
        relay(channel)->setDelay(ms);
        return true;
    }
    int minimum(HLConfigChannel *) const override { return 0; }
    int maximum(HLConfigChannel *) const override { return MaximumDelay; }
    QString suffix(HLConfigChannel *) const override
    {
        // The leading space makes the editor show, for example, "250 ms" rather than "250ms".
        return QLatin1Char(' ') + QCoreApplication::translate("ZvDoutChannelsConfigModel", "ms");
    }
};

} // namespace

ZvDoutChannelsConfigModel::ZvDoutChannelsConfigModel(const XwMeas::ZvDoutChannelType *kind, QObject *parent)
    : HLChannelsModel(parent)
    , m_kind(kind)
{
    // The filter is built for this model's kind, and the add order below mirrors the Column enum
    // in the header.
    addFilter(new HLConfigChannelFilterZvDout(kind));
    addParameter(new EnabledParam);
    addDeviceColumn();
    addParameter(new ChannelParam);
    addParameter(new CustomNameParam);
    addParameter(new NormalStateParam);
    addParameter(new InitialStateParam);
    addParameter(new LatchingParam);
    addParameter(new DelayParam);
    // Both event columns get the base model's device filter, so the dialog can start on the module
    // the table is filtered to.
    addParameter(new ZvDoutChannelConfigParamEvent(ZvDoutChannelConfigParamEvent::ControlEvent, deviceFilter()));
    addParameter(new ZvDoutChannelConfigParamEvent(ZvDoutChannelConfigParamEvent::ResetEvent, deviceFilter()));
}

QVariant ZvDoutChannelsConfigModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other roles, an invalid header, and the low-power kind all get the base header unchanged.
    QVariant header = HLChannelsModel::headerData(section, orientation, role);
    if (role != Qt::ToolTipRole || !header.isValid() || m_kind != XwMeas::ZvDoutChannelTypes::relayHP())
        return header;
    const QString note = tr("High-power relays are kept in the configuration but are not written to the module: "
                            "the module's configuration image has no record for them.");
    const QString own = header.toString();
    // An empty own tool tip gives the note alone; otherwise the note follows the own tip on a new
    // line.
    return own.isEmpty() ? note : own + QLatin1Char('\n') + note;
}
