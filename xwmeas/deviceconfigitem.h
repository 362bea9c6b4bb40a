#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>

#include "xwmeas/xwfuzzy.h"

namespace XwMeas {

class Device;
class DeviceTypeInfo;

// Base of every configuration item: knows its child items, loads and saves
// itself as JSON, and reports every real change with configChanged(), which
// bubbles up through every ancestor.
class DeviceConfigItem : public QObject
{
    Q_OBJECT

public:
    explicit DeviceConfigItem(QObject *parent = nullptr);

    const QList<DeviceConfigItem *> &childItems() const { return m_children; }

    virtual void saveConfig(QJsonObject &json) const;
    virtual void loadConfig(const QJsonObject &json);
    // Refresh hook: refreshes every child and lets it announce `updated`.
    virtual void updateItem();
    virtual void setModuleInfo(const XwMeas::DeviceTypeInfo *info);
    virtual void setDevice(XwMeas::Device *device);
    // Takes over from an item of the same shape the state its JSON form does
    // not carry (derived values, counters). Used by deep copies after the
    // copy has loaded the original's JSON; the default passes on to the
    // children pairwise.
    virtual void copyState(const XwMeas::DeviceConfigItem *other);

    // Saves `child` into the member object `key` of `json` (kept when present).
    static void saveChild(QJsonObject &json, const QString &key, const DeviceConfigItem *child);
    // Loads `child` from the member object `key` (absent: all defaults) and
    // lets it announce the change.
    static void loadChild(const QJsonObject &json, const QString &key, DeviceConfigItem *child);

Q_SIGNALS:
    void configChanged();
    void updated();

public Q_SLOTS:
    void update();
    void notifyConfigChanged();

protected:
    // Takes `child` into the child list; its changes become ours.
    void addChild(DeviceConfigItem *child);
    void insertChild(int index, DeviceConfigItem *child);
    // Detaches `child`: out of the list, its change signal disconnected. The
    // object itself stays alive for receivers of the caller's removal signal.
    void detachChild(DeviceConfigItem *child);
    // Deletes a detached child once control returns to the event loop.
    static void disposeLater(DeviceConfigItem *child);

    // Positional lists of children (channels, relays), identified by their
    // index: saved as an array of objects; loaded onto the existing items in
    // order, and extended by `create(index)` where the array holds more.
    template<class Item>
    static QJsonArray saveItemList(const QList<Item *> &items)
    {
        QJsonArray array;
        for (const Item *item : items) {
            QJsonObject object;
            item->saveConfig(object);
            array.append(object);
        }
        return array;
    }

    template<class Item, class Create>
    void growItemList(QList<Item *> &items, int count, Create create)
    {
        for (int i = int(items.size()); i < count; ++i) {
            Item *item = create(i);
            items.append(item);
            addChild(item);
        }
    }

    template<class Item, class Create>
    void loadItemList(QList<Item *> &items, const QJsonArray &array, Create create)
    {
        for (int i = 0; i < array.size(); ++i) {
            const QJsonObject object = array.at(i).toObject();
            if (i < items.size()) {
                items.at(i)->loadConfig(object);
                Q_EMIT items.at(i)->configChanged();
            } else {
                Item *item = create(i);
                item->loadConfig(object);
                items.append(item);
                addChild(item);
            }
        }
    }

    // The compare-store-signal rule of every setter. Returns true on change.
    template <typename T, typename U>
    bool setField(T &field, const U &value)
    {
        const T newValue = value;
        if (xwFuzzyEqual(field, newValue))
            return false;
        field = newValue;
        Q_EMIT configChanged();
        return true;
    }

private:
    QList<DeviceConfigItem *> m_children;
};

} // namespace XwMeas
