/*
 * Implements the base of the configuration tree. Children sit in an ordered list and also become
 * QObject children, so they are deleted with their parent. Each child's configChanged signal is
 * connected to its parent's configChanged signal, so a change anywhere reaches every ancestor.
 * Refresh, module info, device and state copying pass down to the children by default, while load
 * and save do nothing.
 */
#include "xwmeas/deviceconfigitem.h"

namespace XwMeas {

DeviceConfigItem::DeviceConfigItem(QObject *parent) : QObject(parent) {}

void DeviceConfigItem::saveConfig(QJsonObject &) const {}

void DeviceConfigItem::loadConfig(const QJsonObject &) {}

void DeviceConfigItem::updateItem()
{
    // Depth first: a child's own children are refreshed and announce before the child announces.
    for (DeviceConfigItem *child : std::as_const(m_children)) {
        child->updateItem();
        Q_EMIT child->updated();
    }
}

void DeviceConfigItem::setModuleInfo(const DeviceTypeInfo *info)
{
    // Children may be added while the information spreads (new channels).
    const QList<DeviceConfigItem *> children = m_children;
    for (DeviceConfigItem *child : children)
        child->setModuleInfo(info);
}

void DeviceConfigItem::setDevice(Device *device)
{
    // A copy of the list is iterated for the same reason as in setModuleInfo.
    const QList<DeviceConfigItem *> children = m_children;
    for (DeviceConfigItem *child : children)
        child->setDevice(device);
}

void DeviceConfigItem::copyState(const DeviceConfigItem *other)
{
    const QList<DeviceConfigItem *> &theirs = other->childItems();
    // The shapes must match; when child counts differ, nothing is copied at this level or below
    // it.
    if (theirs.size() != m_children.size())
        return;
    for (qsizetype i = 0; i < m_children.size(); ++i)
        m_children.at(i)->copyState(theirs.at(i));
}

void DeviceConfigItem::saveChild(QJsonObject &json, const QString &key, const DeviceConfigItem *child)
{
    // The existing member object is kept, so members already stored under this key remain unless
    // the child overwrites them.
    QJsonObject member = json.value(key).toObject();
    child->saveConfig(member);
    json.insert(key, member);
}

void DeviceConfigItem::loadChild(const QJsonObject &json, const QString &key, DeviceConfigItem *child)
{
    child->loadConfig(json.value(key).toObject());
    // The signal is emitted even when loading changed nothing.
    Q_EMIT child->configChanged();
}

void DeviceConfigItem::update()
{
    updateItem();
    Q_EMIT updated();
}

void DeviceConfigItem::notifyConfigChanged()
{
    Q_EMIT configChanged();
}

void DeviceConfigItem::addChild(DeviceConfigItem *child)
{
    insertChild(m_children.size(), child);
}

void DeviceConfigItem::insertChild(int index, DeviceConfigItem *child)
{
    // Making the child a QObject child ties its lifetime to this item.
    if (child->parent() != this)
        child->setParent(this);
    m_children.insert(index, child);
    // This is a signal-to-signal connection, so the child's change is re-emitted as this item's
    // change.
    connect(child, &DeviceConfigItem::configChanged, this, &DeviceConfigItem::configChanged);
}

void DeviceConfigItem::detachChild(DeviceConfigItem *child)
{
    // From the back: subtrees go leaves first, and the newest items are last.
    const qsizetype index = m_children.lastIndexOf(child);
    if (index < 0)
        return;
    m_children.removeAt(index);
    // This disconnects every receiver of the child's configChanged signal, not only this item.
    disconnect(child, &DeviceConfigItem::configChanged, nullptr, nullptr);
}

void DeviceConfigItem::disposeLater(DeviceConfigItem *child)
{
    // Still a framework child of its parent, so it goes with the parent should
    // that be destroyed before the event loop runs.
    child->deleteLater();
}

} // namespace XwMeas
