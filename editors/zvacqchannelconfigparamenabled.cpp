/*
 * Implements the "En" check box column. The box is locked while the channel's own switch is off,
 * shows the channel's combined enabled state, and writes the configuration's Enabled flag.
 */
#include "editors/zvacqchannelconfigparamenabled.h"

#include <QCoreApplication>

#include "editors/zvacqchannelrecord.h"

QString ZvAcqChannelConfigParamEnabled::name() const
{
    return QCoreApplication::translate("ZvAcqChannelsConfigGeneralModel", "En");
}

bool ZvAcqChannelConfigParamEnabled::isReadOnly(HLConfigChannel *record) const
{
    return !ZvAcqChannelRecord::isOwnEnabled(record);
}

bool ZvAcqChannelConfigParamEnabled::value(HLConfigChannel *record) const
{
    // A null record reads as unchecked.
    return record && record->enabledState();
}

bool ZvAcqChannelConfigParamEnabled::setValue(HLConfigChannel *record, bool value)
{
    XwMeas::ZvAcqChannelConfig *acq = ZvAcqChannelRecord::config(record);
    // Three cases are refused: a value equal to the current state, switching on while the own
    // switch is off, and a row that is not an acquisition channel. Switching off is allowed
    // whenever the state is on.
    if (!acq || value == record->enabledState() || (value && !record->isOwnEnabled()))
        return false;
    acq->setEnabled(value);
    return true;
}
