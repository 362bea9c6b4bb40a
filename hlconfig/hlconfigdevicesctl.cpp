/*
 * Keeps the document's tree of configured devices: top-level devices in m_devices, children under
 * their parents, and an index of keys, places and names to find possible clashes quickly. Adding
 * goes through addInternal, which checks conflicts, registers the device, places it in the tree,
 * indexes it and inserts its channel source at the device's position in tree order. This keeps the
 * channel source list parallel to allDevices(). Removal, reference changes and loading keep the
 * tree, index and source list in step and announce each step with signals. Saving walks the tree
 * in that same order, one element per device.
 */
#include "hlconfig/hlconfigdevicesctl.h"

#include <QJsonArray>

#include "hlconfig/hlconfigchannelssourcelist.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "hlconfig/hldeviceplugin.h"
#include "hlconfig/hldevicepluginregistry.h"
#include "hlconfig/hlerrors.h"
#include "hlconfig/hljsonwriter.h"
#include "modlink/deviceref.h"
#include "xwmeas/deviceinfo.h"
#include "xwmeas/devicetypeinfo.h"

namespace {

// Gives 0 when the reference has no info or no type, so any slot number checked against it fails.
int childSlotCount(const XwMeas::DeviceRef &ref)
{
    const XwMeas::DeviceTypeInfo *type = ref.info() ? ref.info()->type() : nullptr;
    return type ? type->childSlotCount() : 0;
}

// A pre-order walk (the device, then each child's whole subtree) that defines the tree order used
// for channel sources, lookups and saving.
void appendTree(QList<HLConfigDevice *> &out, HLConfigDevice *device)
{
    out.append(device);
    for (HLConfigDevice *child : device->children())
        appendTree(out, child);
}

} // namespace

HLConfigDevicesCtl::HLConfigDevicesCtl(HLConfig *config, QObject *parent)
    : HLConfigModuleObject(config, parent)
    , m_sources(new HLConfigChannelsSourceList(QStringLiteral("dev"), this))
{
}

HLConfigDevicesCtl::~HLConfigDevicesCtl()
{
    // Devices unregister their ids, so they must go while the register lives.
    const QList<HLConfigDevice *> all = allDevices();
    // Disconnecting first keeps signals sent while the devices are deleted from reaching slots
    // that update the index or re-emit.
    for (HLConfigDevice *d : all)
        disconnect(d, nullptr, this, nullptr);
    qDeleteAll(all);
}

QList<HLConfigDevice *> HLConfigDevicesCtl::allDevices() const
{
    QList<HLConfigDevice *> out;
    for (HLConfigDevice *d : m_devices)
        appendTree(out, d);
    return out;
}

QList<HLConfigDevice *> HLConfigDevicesCtl::enabledDevices() const
{
    QList<HLConfigDevice *> result;
    for (HLConfigDevice *d : allDevices()) {
        if (d->isEnabled())
            result.append(d);
    }
    return result;
}

HLConfigDevice *HLConfigDevicesCtl::findDevice(const XwMeas::DeviceRef &ref) const
{
    if (const std::optional<size_t> place = HLConfigDevicesIndex::placeOf(ref)) {
        // The same device is at the same place; tree order decides only
        // between several.
        HLConfigDevice *found = nullptr;
        int count = 0;
        for (HLConfigDevice *d : m_index.atPlace(*place)) {
            if (ref.sameRef(*d->reference())) {
                found = d;
                ++count;
            }
        }
        // With no match or one match, the index answer stands (null when there is none). With two
        // or more matches, the full walk below picks the first in tree order, which the index's
        // order cannot tell.
        if (count <= 1)
            return found;
    }
    // Reached for reference kinds without a place, or when several devices matched, and searches
    // linearly in tree order.
    for (HLConfigDevice *d : allDevices()) {
        if (ref.sameRef(*d->reference()))
            return d;
    }
    return nullptr;
}

HLConfigDevice *HLConfigDevicesCtl::findByInstanceText(const QString &text) const
{
    for (HLConfigDevice *d : allDevices()) {
        if (d->instanceText() == text)
            return d;
    }
    return nullptr;
}

int HLConfigDevicesCtl::clash(const XwMeas::DeviceRef &ref, const QString &key, const HLConfigDevice *other)
{
    // Being the same device, by relation or by an identical reference key, is checked before
    // location. A device at the same place that is also the same device therefore reports
    // DeviceAlreadyPresent.
    if (ref.sameRef(*other->reference()) || key == other->refKey())
        return HLErrors::DeviceAlreadyPresent;
    if (ref.sameLocation(*other->reference()))
        return HLErrors::SameLocation;
    return 0;
}

void HLConfigDevicesCtl::checkConflict(const HLConfigDevice *device, const XwMeas::DeviceRef &ref, XwError &err) const
{
    // An error already in err is kept and nothing is checked, so callers can chain steps on one
    // error object.
    if (err.isError())
        return;
    const QString key = ref.identityText();
    int code = 0;
    bool decided = false;
    if (const std::optional<size_t> place = HLConfigDevicesIndex::placeOf(ref)) {
        // Only devices with the same key or at the same place can clash.
        // Should two of them clash differently, the first in tree order
        // decides, which the full search below finds.
        decided = true;
        for (const HLConfigDevice *o : m_index.withKey(key) + m_index.atPlace(*place)) {
            // The device itself is skipped, so that changing its own reference does not clash with
            // its old entry. A device found both by key and by place is met twice with the same
            // code, which does not count as a disagreement.
            const int c = o == device ? 0 : clash(ref, key, o);
            // Two different nonzero codes mean the answer depends on tree order, so the full
            // search takes over. An example is one candidate giving DeviceAlreadyPresent and
            // another giving SameLocation.
            if (c && code && c != code) {
                decided = false;
                break;
            }
            // Keeps the last nonzero code seen; a zero result never erases one.
            code = c ? c : code;
        }
    }
    if (!decided) {
        code = 0;
        // Stops at the first clashing device in tree order, leaving its code in code.
        for (const HLConfigDevice *o : allDevices()) {
            if (o != device && (code = clash(ref, key, o)) != 0)
                break;
        }
    }
    if (code) {
        err = HLErrors::error(code);
        return;
    }
    const HLConfigDevice *parent = nullptr;
    // A child reference needs its parent already configured and a slot number below the parent
    // type's slot count. For example, slot 2 fails for a parent type with 2 slots.
    if (const XwMeas::DeviceRef *parentRef = ref.parent()) {
        parent = findDevice(*parentRef);
        if (!parent) {
            err = HLErrors::error(HLErrors::ParentNotFound);
            return;
        }
        if (ref.slotNumber() >= childSlotCount(*parentRef)) {
            err = HLErrors::error(HLErrors::ParentNoChildSlot);
            return;
        }
    }
    // Custom names need only be unique among siblings: the same name under another parent is
    // allowed, and an empty name is never checked. For a top-level device, parent stays null and
    // matches other top-level devices.
    if (device->customName().isEmpty())
        return;
    for (const HLConfigDevice *o : m_index.named(device->customName())) {
        if (o != device && o->parentDevice() == parent) {
            err = HLErrors::error(HLErrors::NameNotUnique);
            return;
        }
    }
}

HLConfigDevice *HLConfigDevicesCtl::addDevice(const HLDevicePlugin *plugin, const XwMeas::DeviceRef &ref, XwError &err)
{
    if (err.isError())
        return nullptr;
    // The device gets a clone, so the caller keeps its ref. On failure, addInternal has already
    // deleted the device and null is returned.
    auto *device = new HLConfigDevice(config(), plugin, ref.clone());
    addInternal(device, err);
    return err.isSuccess() ? device : nullptr;
}

HLConfigDevice *HLConfigDevicesCtl::addDevice(const XwMeas::DeviceRef &ref, XwError &err)
{
    return addDevice(HLDevicePluginRegistry::findForRef(ref), ref, err);
}

void HLConfigDevicesCtl::addInternal(HLConfigDevice *device, XwError &err, int position)
{
    // Registration happens only after a clean conflict check. Either failure deletes the device,
    // so the caller must not use the pointer afterwards.
    checkConflict(device, *device->reference(), err);
    if (err.isSuccess())
        device->registerObject(err);
    if (err.isError()) {
        delete device;
        return;
    }
    // From here this controller is the device's QObject parent, which removeDevice and
    // changeDeviceRef test to accept the device as theirs.
    device->setParent(this);
    // checkConflict has just found the parent by this reference, so findDevice does not return
    // null here.
    if (const XwMeas::DeviceRef *parentRef = device->reference()->parent())
        findDevice(*parentRef)->addChild(device);
    else if (position >= 0 && position < m_devices.size())
        m_devices.insert(position, device);
    else
        m_devices.append(device);
    connect(device, &HLStoredObject::modified, this, &HLStoredObject::setObjectModified);
    connect(device, &HLConfigDevice::enableStateChanged, this, &HLConfigDevicesCtl::onDevEnabledStateChanged);
    connect(device, &HLConfigDevice::stateRefChanged, this, &HLConfigDevicesCtl::onDevStateRefChanged);
    connect(device, &HLConfigDevice::customNameChanged, this, &HLConfigDevicesCtl::onDevCustomNameChanged);
    // Indexed after placement, recording the device's key, place and name as they are now.
    m_index.insert(device);
    // Appended at the top level, the device comes after every other one.
    const bool last = !device->parentDevice() && m_devices.last() == device;
    // The device's index in allDevices() is its position in the source list. A top-level device
    // appended at the end goes to the list's end without walking the tree. Example: for a tree A,
    // child, B, the new child gets position 1.
    const int at = last ? int(m_sources->sources().size()) : int(allDevices().indexOf(device));
    m_sources->addChannelsSrc(device->channelSource(), at);
    Q_EMIT deviceAppend(device);
    // A device loaded disabled announced that before anyone listened.
    if (!device->isEnabled())
        Q_EMIT deviceDisabled(device);
    notifyModified();
}

void HLConfigDevicesCtl::detach(HLConfigDevice *device)
{
    // Only unlinks the device from the tree; the index, connections and ownership are left to the
    // caller.
    if (HLConfigDevice *parent = device->parentDevice())
        parent->removeChild(device);
    else
        m_devices.removeOne(device);
}

void HLConfigDevicesCtl::removeDevice(HLConfigDevice *device)
{
    // Null devices and devices not owned here are ignored. This includes devices already removed,
    // since setParent(nullptr) below ends ownership.
    if (!device || device->parent() != this)
        return;
    // Copied because each recursive removal detaches a child from this list. Children go first, so
    // their signals fire while the parent is still in the tree.
    const QList<HLConfigDevice *> children = device->children();
    for (HLConfigDevice *child : children)
        removeDevice(child);
    Q_EMIT deviceAboutToRemove(device);
    device->unregisterObject();
    m_index.remove(device);
    detach(device);
    disconnect(device, nullptr, this, nullptr);
    m_sources->removeChannelsSrc(device->channelSource());
    Q_EMIT deviceRemoved(device);
    // Receivers of the removal may still read the device until the loop runs.
    device->setParent(nullptr);
    device->deleteLater();
    notifyModified();
}

void HLConfigDevicesCtl::changeDeviceRef(HLConfigDevice *device, const XwMeas::DeviceRef &newRef, XwError &err)
{
    if (err.isError())
        return;
    // An existing error returns without change; a device not owned here gives DeviceNotFound.
    if (!device || device->parent() != this) {
        err = HLErrors::error(HLErrors::DeviceNotFound);
        return;
    }
    checkConflict(device, newRef, err);
    if (err.isSuccess()) {
        // Children keep their slot numbers, so each must lie below the slot count of the new
        // reference's type. For example, a child in slot 3 fails if the new type has 3 slots.
        const int slotCount = childSlotCount(newRef);
        for (const HLConfigDevice *child : device->children()) {
            if (child->reference()->slotNumber() >= slotCount) {
                err = HLErrors::error(HLErrors::NotEnoughSlots);
                break;
            }
        }
    }
    if (err.isError())
        return;

    HLConfigDevice *before = nullptr;
    // A top-level device that stays top-level remembers its next sibling, so that after detaching
    // it can be put back at the same position. Null means it was last and is appended.
    if (!device->parentDevice() && !newRef.parent()) {
        const qsizetype at = m_devices.indexOf(device);
        before = at + 1 < m_devices.size() ? m_devices.at(at + 1) : nullptr;
    }
    // Copied before anything changes. The about-to signals go children first and then the device;
    // the changed signals at the end go device first and then the children.
    const QList<HLConfigDevice *> children = device->children();
    for (HLConfigDevice *child : children)
        Q_EMIT deviceAboutToRefChange(child);
    Q_EMIT deviceAboutToRefChange(device);
    QList<HLConfigDevice *> subtree;
    appendTree(subtree, device);
    // The subtree and its old tree position are taken before detaching, because moving its sources
    // needs the old index and the number of sources the subtree spans.
    const int from = int(allDevices().indexOf(device));

    detach(device);
    // Modified signals sent while the references are rewritten do not reach setObjectModified;
    // notifyModified at the end marks the change once.
    disconnect(device, &HLStoredObject::modified, this, &HLStoredObject::setObjectModified);
    for (HLConfigDevice *child : children)
        child->setParentReference(newRef);
    device->setReference(newRef.clone());
    if (const XwMeas::DeviceRef *parentRef = newRef.parent())
        findDevice(*parentRef)->addChild(device);
    else if (before)
        m_devices.insert(m_devices.indexOf(before), device);
    else
        m_devices.append(device);
    connect(device, &HLStoredObject::modified, this, &HLStoredObject::setObjectModified);
    // Every device in the subtree is indexed again, because insert removes the old entry first and
    // the device's key and place have changed.
    for (HLConfigDevice *d : std::as_const(subtree))
        m_index.insert(d);

    const int to = int(allDevices().indexOf(device));
    // The sources of the whole subtree move together, for example from position 2 to 5 with a span
    // of 3 sources.
    if (from != to)
        m_sources->moveChannelSrc(from, to, int(subtree.size()));
    Q_EMIT deviceRefChanged(device);
    for (HLConfigDevice *child : children)
        Q_EMIT deviceRefChanged(child);
    notifyModified();
}

void HLConfigDevicesCtl::clear()
{
    // removeDevice takes the first top-level device and its subtree out of m_devices, so the list
    // shrinks each round and the loop ends.
    while (!m_devices.isEmpty())
        removeDevice(m_devices.first());
}

void HLConfigDevicesCtl::onDevEnabledStateChanged(bool enabled)
{
    // sender() is the device whose signal called this slot. When the slot is called any other way
    // and the sender is not a device, nothing is emitted.
    auto *device = qobject_cast<HLConfigDevice *>(sender());
    if (!device)
        return;
    if (enabled)
        Q_EMIT deviceEnabled(device);
    else
        Q_EMIT deviceDisabled(device);
}

void HLConfigDevicesCtl::onDevCustomNameChanged()
{
    if (auto *device = qobject_cast<HLConfigDevice *>(sender())) {
        // Reindexed because the custom name is part of the index entry; insert drops the old name
        // entry first.
        m_index.insert(device);
        Q_EMIT deviceCustomNameChanged(device);
    }
}

void HLConfigDevicesCtl::onDevStateRefChanged()
{
    if (auto *device = qobject_cast<HLConfigDevice *>(sender()))
        Q_EMIT deviceStateRefChanged(device);
}

void HLConfigDevicesCtl::loadJson(const QJsonObject &obj, XwError &err)
{
    // The copy lets the taking variant consume entries without changing the caller's object.
    QJsonObject copy = obj;
    loadJsonTaking(copy, err);
}

void HLConfigDevicesCtl::loadJsonTaking(QJsonObject &obj, XwError &err)
{
    // Taken out of the object, so that each element's JSON can be freed as the loop goes.
    QJsonArray devices = obj.take(QLatin1String("Devices")).toArray();
    for (qsizetype index = 0; index < devices.size(); ++index) {
        const QJsonObject element = devices.at(index).toObject();
        // The element's JSON goes once its device is made: otherwise a
        // large file's JSON would stay beside all its devices.
        devices.replace(index, QJsonValue());
        const QJsonObject refJson = element.value(QLatin1String("DevRef")).toObject();
        const QString typeName = refJson.value(QLatin1String("DevInfo")).toObject().value(QLatin1String("Type")).toString();
        const HLDevicePlugin *plugin = HLDevicePluginRegistry::findByTypeName(typeName);
        // Devices of families or reference kinds this program has no plugin
        // for are left out without an error.
        XwMeas::DeviceRef *ref = plugin ? plugin->createRef(refJson) : nullptr;
        // A plugin that makes no reference also skips the element silently.
        if (!ref)
            continue;
        // Reference errors go to their own object, so that they become a format error naming the
        // device rather than stopping its construction.
        XwError refErr;
        ref->load(refJson, refErr);
        // After the first failure every later element is discarded too.
        if (err.isError()) {
            delete ref;
            continue;
        }
        auto *device = new HLConfigDevice(config(), plugin, ref, element.value(QLatin1String("Config")).toObject(), err);
        // Loading it anyway would lose what the file says with the next save.
        if (err.isSuccess() && refErr.isError())
            err = badReference(*device, index, refErr);
        // Once err holds an error, addInternal deletes the device instead of adding it.
        addInternal(device, err);
    }
}

// The format error, naming the device (its instance text, or its place in
// the file when it has no id yet, and its name when it has one) and what is
// wrong with its reference.
XwError HLConfigDevicesCtl::badReference(const HLConfigDevice &device, qsizetype index, const XwError &refErr)
{
    // Elements are numbered from 1 in the message, so the element at index 2 reads as device #3.
    QString name = device.instanceId() > 0 ? device.instanceText() : tr("Device #%1 of the file").arg(index + 1);
    if (!device.customName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(device.customName());
    return XwError(HLErrors::InvalidFormat, HLErrors::type(),
                   QStringList{HLErrors::message(HLErrors::InvalidFormat) + QLatin1Char('.'),
                               QStringLiteral("%1: %2").arg(name, refErr.text())});
}

QJsonObject HLConfigDevicesCtl::deviceElement(const HLConfigDevice *device)
{
    QJsonObject refJson;
    if (device->plugin())
        device->plugin()->saveRef(refJson, *device->reference());
    else
        device->reference()->save(refJson);
    QJsonObject cfg;
    device->save(cfg);
    // Uses the DevRef and Config keys that loadJsonTaking reads back.
    return QJsonObject{{QStringLiteral("DevRef"), refJson}, {QStringLiteral("Config"), cfg}};
}

void HLConfigDevicesCtl::saveJson(QJsonObject &obj) const
{
    QJsonArray devices;
    // In tree order, each parent comes before its children, so on loading the parent is already
    // present when its children are added.
    for (const HLConfigDevice *d : allDevices())
        devices.append(deviceElement(d));
    obj.insert(QLatin1String("Devices"), devices);
}

void HLConfigDevicesCtl::writeJson(HLJsonWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("Devices"));
    writer.beginArray();
    // Each element is built and written in turn, then dropped.
    for (const HLConfigDevice *d : allDevices())
        writer.object(deviceElement(d));
    writer.endArray();
    writer.endObject();
}
