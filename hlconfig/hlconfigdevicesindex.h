#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class HLConfigDevice;

namespace XwMeas {
class DeviceRef;
}

// Finds the devices of the document that may clash with a reference or a
// custom name without looking at every device, so that loading or adding
// many devices costs time in proportion to their number. It only narrows
// the search: callers confirm each candidate with the references' own
// relations. A reference of a kind whose place is unknown here gives no
// candidates, and the caller looks through all devices instead.
class HLConfigDevicesIndex
{
public:
    // A value equal for every two module references that are the same
    // device or at the same place: their relations compare only the kind
    // and the address or service name. None for other kinds of reference.
    static std::optional<size_t> placeOf(const XwMeas::DeviceRef &ref);

    // Takes the device's reference key, place and custom name as they are
    // now; insert again after any of them changed.
    void insert(HLConfigDevice *device);
    void remove(const HLConfigDevice *device);

    QList<HLConfigDevice *> withKey(const QString &key) const { return m_byKey.values(key); }
    QList<HLConfigDevice *> atPlace(size_t place) const { return m_byPlace.values(place); }
    QList<HLConfigDevice *> named(const QString &customName) const { return m_byName.values(customName); }

private:
    struct Entry
    {
        QString key;
        std::optional<size_t> place;
        QString name;
    };

    QHash<const HLConfigDevice *, Entry> m_entries;
    QMultiHash<QString, HLConfigDevice *> m_byKey;
    QMultiHash<size_t, HLConfigDevice *> m_byPlace;
    QMultiHash<QString, HLConfigDevice *> m_byName;
};
