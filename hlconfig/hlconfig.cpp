/*
 * Holds the document's three modules and moves the document to and from JSON. The constructor
 * attaches each module and passes each module's stored-object modifications on as the document's
 * own. Loading checks "Version", clears every module, then gives each module, and then each
 * extension, the member stored under its name. saveJson and writeJson produce the same members;
 * writeJson streams them in sorted key order.
 */
#include "hlconfig/hlconfig.h"

#include "hlconfig/hlconfigchannelsctl.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigobjectsidtracker.h"
#include "hlconfig/hlerrors.h"
#include "hlconfig/hljsonwriter.h"

#include <functional>

HLConfig::HLConfig(QObject *parent)
    : HLStoredObject(parent)
    , m_ids(new HLConfigObjectsIDTracker(this, this))
    , m_devices(new HLConfigDevicesCtl(this, this))
    , m_channels(new HLConfigChannelsCtl(this, this))
{
    // This order is the order of attach, clear, load and save. The channels module attaches before
    // the devices module, and at that point it picks up the sources already listed.
    m_modules = {m_ids, m_channels, m_devices};
    for (HLConfigModule *module : std::as_const(m_modules)) {
        module->attach(this);
        // Modules without a stored object are not relayed here, and they are neither loaded nor
        // saved.
        if (HLStoredObject *stored = module->storedObject())
            connect(stored, &HLStoredObject::modified, this, &HLStoredObject::setObjectModified);
    }
}

HLConfig::~HLConfig()
{
    // Devices unregister from the register, so they go first.
    disconnect(m_devices, nullptr, this, nullptr);
    // Deleted before QObject deletes the remaining children, so the id tracker still exists while
    // devices unregister. The disconnect above keeps their teardown signals from reaching this
    // object.
    delete m_devices;
    // Lets devicesCtl() return null, rather than a freed pointer, for the rest of the teardown.
    m_devices = nullptr;
}

void HLConfig::clear()
{
    // The id tracker comes first in m_modules, so it is cleared before the devices are removed;
    // the call below clears it again after them.
    for (HLConfigModule *module : std::as_const(m_modules))
        module->clear();
    // Devices unregistered while being removed; forget the last ids too.
    m_ids->clear();
}

void HLConfig::loadJson(const QJsonObject &obj, XwError &err)
{
    // loadJsonTaking removes members from its argument, as with "Extensions" below, so the
    // caller's object is copied first.
    QJsonObject copy = obj;
    loadJsonTaking(copy, err);
}

void HLConfig::loadJsonTaking(QJsonObject &obj, XwError &err)
{
    // An earlier error makes the whole load a no-op.
    if (err.isError())
        return;
    // A missing or non-numeric "Version" reads as 0 and is refused. For example, 3 exceeds
    // CurrentVersion 2 and is refused too.
    const int version = obj.value(QLatin1String("Version")).toInt(0);
    if (version < 1 || version > CurrentVersion) {
        err = HLErrors::error(HLErrors::InvalidFormat);
        return;
    }
    // Cleared only after the version check has passed.
    clear();
    for (HLConfigModule *module : std::as_const(m_modules)) {
        if (HLStoredObject *stored = module->storedObject())
            loadChildTaking(obj, *stored, module->name(), err);
    }
    QJsonObject ext = obj.take(QLatin1String("Extensions")).toObject();
    for (auto it = m_extensions.cbegin(); it != m_extensions.cend(); ++it)
        loadChildTaking(ext, *it.value(), it.key(), err);
    // A file of an older accepted version, such as 1, is then saved as version 2.
    m_version = CurrentVersion;
}

void HLConfig::saveJson(QJsonObject &obj) const
{
    obj.insert(QLatin1String("Version"), m_version);
    for (HLConfigModule *module : m_modules) {
        if (HLStoredObject *stored = module->storedObject())
            saveChild(obj, *stored, module->name());
    }
    if (!m_extensions.isEmpty()) {
        QJsonObject ext;
        for (auto it = m_extensions.cbegin(); it != m_extensions.cend(); ++it)
            saveChild(ext, *it.value(), it.key());
        obj.insert(QLatin1String("Extensions"), ext);
    }
}

void HLConfig::writeJson(HLJsonWriter &writer) const
{
    // The members of saveJson(), in the order a QJsonObject keeps its keys;
    // the modules write themselves.
    QMap<QString, std::function<void()>> members;
    members.insert(QStringLiteral("Version"), [&] { writer.value(m_version); });
    for (HLConfigModule *module : m_modules) {
        if (const HLStoredObject *stored = module->storedObject())
            members.insert(module->name(), [&writer, stored] { writeChild(writer, *stored); });
    }
    if (!m_extensions.isEmpty()) {
        members.insert(QStringLiteral("Extensions"), [&] {
            QJsonObject ext;
            for (auto it = m_extensions.cbegin(); it != m_extensions.cend(); ++it)
                saveChild(ext, *it.value(), it.key());
            writer.object(ext);
        });
    }
    // Keys come out in QMap order; for example, "Extensions" precedes "Version".
    writer.beginObject();
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        writer.key(it.key());
        it.value()();
    }
    writer.endObject();
}
