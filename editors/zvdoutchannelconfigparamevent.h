#pragma once

#include <QPointer>

#include "uikit/tableparameter.h"

class HLConfigChannel;
class HLConfigChannelZvRefEvent;
class ZvChannelFilterDevice;

// A relay's control or reset event: shows where the reference points and
// binds it to the event chosen in the event selection dialog (or unbinds
// it when the choice was reset). A reference whose event is gone is shown
// on the error background.
class ZvDoutChannelConfigParamEvent : public TableParameter<HLConfigChannel *>
{
public:
    enum Which { ControlEvent, ResetEvent };

    // `mainFilter` gives the module the main window's filter shows; the
    // dialog starts on it.
    ZvDoutChannelConfigParamEvent(Which which, const ZvChannelFilterDevice *mainFilter);

    QString name() const override;
    int width() const override { return 200; }
    QAbstractItemDelegate *createDelegate(QObject *parent) const override;
    QString toolTip(HLConfigChannel *channel) const override;
    bool isValid(HLConfigChannel *channel) const override;
    QVariant displayData(HLConfigChannel *channel, int role) const override;
    bool setEditData(HLConfigChannel *channel, const QVariant &value, int role) override;

    // The relay's reference of this column, resolved; null for other rows.
    HLConfigChannelZvRefEvent *reference(HLConfigChannel *channel) const;

private:
    Which m_which;
    QPointer<const ZvChannelFilterDevice> m_mainFilter;
};
