#pragma once

#include <QCoreApplication>
#include <QString>

namespace XwMeas {
class ZvAcqChannelConfig;
class ZvConfig;
class ZvConfigRefEvent;
class ZvConfigRefMeas;
class ZvDinChannelConfig;
class ZvDoutChannelConfig;
class ZvEventConfig;
class ZvMeasConfig;
class ZvMeasGroupConfig;
}

// How a comparison names the items of a module configuration: the editors'
// names ("Channel 2", "Velocity", "Low Power Relay 1", "Event 3"), followed
// by the user's own name where one is set ("Channel 2: Pump bearing").
// References are named by what they point at, and keyed by it, so that a
// measurement renumbered by an earlier group's removal is still the same.
class ConfDiffNames
{
    Q_DECLARE_TR_FUNCTIONS(ConfDiffNames)
public:
    static QString withCustomName(const QString &generic, const QString &customName);
    static QString channel(const XwMeas::ZvAcqChannelConfig *channel);
    // The measurement type's text; a second group of one type adds " (2)".
    static QString measurement(const XwMeas::ZvMeasConfig *meas);
    // The same measurement on both sides has the same key: its group's type,
    // the group's place among the channel's groups of that type, and its
    // place in the group.
    static QString measurementKey(const XwMeas::ZvMeasConfig *meas);
    static int groupOccurrence(const XwMeas::ZvMeasGroupConfig *group);
    static QString relay(const XwMeas::ZvDoutChannelConfig *relay);
    static QString input(const XwMeas::ZvDinChannelConfig *input);
    static QString event(const XwMeas::ZvEventConfig *event);

    // "Channel 1 › Velocity", or "not set" for a reference that is not valid.
    static QString measurementRef(const XwMeas::ZvConfigRefMeas *ref, const XwMeas::ZvConfig *config);
    static QString measurementRefKey(const XwMeas::ZvConfigRefMeas *ref, const XwMeas::ZvConfig *config);
    // "Event 2: Trip"; empty for a reference that is not valid (no binding).
    static QString eventRef(const XwMeas::ZvConfigRefEvent *ref, const XwMeas::ZvConfig *config);
    static QString eventRefKey(const XwMeas::ZvConfigRefEvent *ref);

private:
    static const XwMeas::ZvMeasConfig *target(const XwMeas::ZvConfigRefMeas *ref, const XwMeas::ZvConfig *config);
};
