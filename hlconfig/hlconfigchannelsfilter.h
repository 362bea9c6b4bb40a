#pragma once

#include <QObject>

class HLConfigChannel;

// A predicate over channels. modified() tells the lists that use it to
// look at every channel again.
class HLConfigChannelsFilter : public QObject
{
    Q_OBJECT
public:
    explicit HLConfigChannelsFilter(QObject *parent = nullptr);

    virtual bool accept(const HLConfigChannel *channel) const = 0;
    // True when the answer follows a channel's enabled state, so that lists
    // must look again whenever that state changes.
    virtual bool watchesEnableState() const { return false; }

Q_SIGNALS:
    void modified();

public Q_SLOTS:
    void setModified() { Q_EMIT modified(); }
};
