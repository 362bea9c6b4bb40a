/*
 * Holds the configuration of one acquisition channel: its type, one sensor, an optional
 * phase-trigger block and its measurement groups. The channel type decides which of these may
 * exist. setType and loadConfig both reshape the channel through applyType, which replaces a
 * sensor the type does not accept, adds or drops the phase trigger, and prunes groups. appendGroup
 * and removeGroup number measurements across groups consecutively in group order, keep m_measCount
 * in step, and announce each measurement added or removed.
 */
#include "xwmeas/zvacqchannelconfig.h"

#include <QJsonArray>

#include "xwmeas/xwjson.h"
#include "xwmeas/zvacqchannelphasetrigconfig.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensortype.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmeasgrouptype.h"

namespace XwMeas {

ZvAcqChannelConfig::ZvAcqChannelConfig(ZvAcqConfig *acq, int number)
    : ZvConfigItem(acq), m_acq(acq), m_number(number)
{
    // A new channel starts as a vibration-acceleration channel, built through setType so it gets
    // that type's first sensor type and its default groups.
    setType(ZvAcqChannelTypes::vibroAccel());
}

QString ZvAcqChannelConfig::displayName() const
{
    if (!m_customName.isEmpty())
        return m_customName;
    // Channels are numbered from 0 internally but shown from 1, so channel 0 reads as its type
    // name followed by " 1".
    return m_type->displayName() + QLatin1Char(' ') + QString::number(m_number + 1);
}

void ZvAcqChannelConfig::setType(const ZvAcqChannelType *type)
{
    // A null type or the current type is ignored, and no signals are sent.
    if (!type || type == m_type)
        return;
    applyType(type);
    Q_EMIT configChanged();
    Q_EMIT channelTypeChanged();
}

void ZvAcqChannelConfig::applyType(const ZvAcqChannelType *type)
{
    m_type = type;

    // A sensor whose type the new channel type still lists is kept with its settings. Otherwise it
    // is replaced by a sensor of the first listed type.
    const QList<const ZvAcqSensorType *> sensorTypes = type->sensorTypes(moduleInfo());
    if (!m_sensor || !sensorTypes.contains(m_sensor->sensorType())) {
        if (m_sensor) {
            detachChild(m_sensor);
            disposeLater(m_sensor);
        }
        m_sensor = new ZvAcqSensorConfig(this, sensorTypes.first());
        addChild(m_sensor);
    }

    if (type->hasPhaseTrigger() && !m_phaseTrig) {
        m_phaseTrig = new ZvAcqChannelPhaseTrigConfig(this);
        addChild(m_phaseTrig);
    } else if (!type->hasPhaseTrigger()) {
        dropPhaseTrig();
    }

    // true also adds each default group the new type has and the channel lacks, after groups it no
    // longer allows are removed.
    syncGroups(true);
}

void ZvAcqChannelConfig::dropPhaseTrig()
{
    if (!m_phaseTrig)
        return;
    detachChild(m_phaseTrig);
    disposeLater(m_phaseTrig);
    m_phaseTrig = nullptr;
}

QList<ZvMeasConfig *> ZvAcqChannelConfig::measurements() const
{
    QList<ZvMeasConfig *> result;
    for (const ZvMeasGroupConfig *group : m_groups)
        result += group->measurements();
    return result;
}

ZvMeasConfig *ZvAcqChannelConfig::measByNumber(int number) const
{
    for (const ZvMeasGroupConfig *group : m_groups) {
        for (ZvMeasConfig *meas : group->measurements()) {
            if (meas->number() == number)
                return meas;
        }
    }
    return nullptr;
}

QList<const ZvMeasGroupType *> ZvAcqChannelConfig::allowedGroupTypes() const
{
    return m_type ? m_type->allowedGroupTypes(moduleInfo()) : QList<const ZvMeasGroupType *>();
}

ZvMeasGroupConfig *ZvAcqChannelConfig::addGroup(const ZvMeasGroupType *type)
{
    if (!allowedGroupTypes().contains(type))
        return nullptr;
    auto *group = new ZvMeasGroupConfig(this, type);
    appendGroup(group);
    return group;
}

void ZvAcqChannelConfig::appendGroup(ZvMeasGroupConfig *group)
{
    m_groups.append(group);
    addChild(group);
    for (ZvMeasConfig *meas : group->measurements()) {
        // Numbers continue from m_measCount: with 3 measurements already present, a group of 2
        // gets numbers 3 and 4.
        meas->setNumber(m_measCount++);
        Q_EMIT measAppend(meas);
    }
}

void ZvAcqChannelConfig::removeGroup(int index)
{
    if (index < 0 || index >= m_groups.size())
        return;
    ZvMeasGroupConfig *group = m_groups.takeAt(index);
    detachChild(group);
    const QList<ZvMeasConfig *> removed = group->measurements();
    for (ZvMeasConfig *meas : removed)
        Q_EMIT measRemoved(meas);
    // Later groups shift down by the removed count. With groups numbered 0–1, 2–3 and 4–5,
    // removing the middle one turns 4 and 5 into 2 and 3.
    const int n = int(removed.size());
    m_measCount -= n;
    for (int i = index; i < m_groups.size(); ++i) {
        for (ZvMeasConfig *meas : m_groups.at(i)->measurements())
            meas->setNumber(meas->number() - n);
    }
    // This index form sends no configChanged; the pointer form below sends it afterwards.
    disposeLater(group);
}

void ZvAcqChannelConfig::removeGroup(ZvMeasGroupConfig *group)
{
    const qsizetype index = m_groups.indexOf(group);
    if (index < 0)
        return;
    removeGroup(int(index));
    Q_EMIT configChanged();
}

void ZvAcqChannelConfig::syncGroups(bool add)
{
    const QList<const ZvMeasGroupType *> allowed = allowedGroupTypes();
    // Walking backwards keeps the indices of groups not yet visited valid while groups are
    // removed.
    for (qsizetype i = m_groups.size() - 1; i >= 0; --i) {
        if (!allowed.contains(m_groups.at(i)->groupType()))
            removeGroup(int(i));
    }
    if (!add || !m_type)
        return;
    for (const ZvMeasGroupType *type : m_type->defaultGroupTypes(moduleInfo())) {
        const bool present = std::any_of(m_groups.cbegin(), m_groups.cend(),
                                         [type](const ZvMeasGroupConfig *g) { return g->groupType() == type; });
        if (!present)
            addGroup(type);
    }
}

void ZvAcqChannelConfig::moduleInfoChanged(const ZvModuleTypeInfo *)
{
    // A module change only removes groups the module no longer allows; it adds none.
    syncGroups(false);
}

void ZvAcqChannelConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("Enabled"), m_enabled);
    json.insert(QStringLiteral("CustomName"), m_customName);
    // Types are stored by id so loadConfig can find them again with enumById.
    json.insert(QStringLiteral("Type"), m_type->id());
    saveChild(json, QStringLiteral("Sensor"), m_sensor);
    if (m_phaseTrig)
        saveChild(json, QStringLiteral("PhaseTrigCfg"), m_phaseTrig);
    QJsonArray groups;
    for (const ZvMeasGroupConfig *group : m_groups) {
        QJsonObject object;
        group->saveConfig(object);
        groups.append(object);
    }
    json.insert(QStringLiteral("MeasGroups"), groups);
}

void ZvAcqChannelConfig::loadConfig(const QJsonObject &json)
{
    m_enabled = XwJson::toBool(json, QStringLiteral("Enabled"), false);
    m_customName = XwJson::toString(json, QStringLiteral("CustomName"));

    // A stored type other than the current one first reshapes the channel as
    // setType does, so the sensor always fits the channel type.
    const ZvAcqChannelType *type = enumById(ZvAcqChannelTypes::list(), XwJson::toString(json, QStringLiteral("Type")),
                                            ZvAcqChannelTypes::vibroAccel());
    // Compared before applyType changes m_type; the result decides whether channelTypeChanged is
    // sent at the end.
    const bool typeChanged = type != m_type;
    if (typeChanged)
        applyType(type);

    // The sensor already fits the loaded type here, because applyType ran first.
    loadChild(json, QStringLiteral("Sensor"), m_sensor);

    if (m_type->hasPhaseTrigger()) {
        if (!m_phaseTrig) {
            m_phaseTrig = new ZvAcqChannelPhaseTrigConfig(this);
            addChild(m_phaseTrig);
        }
        loadChild(json, QStringLiteral("PhaseTrigCfg"), m_phaseTrig);
    } else {
        dropPhaseTrig();
    }

    // Every group is removed first, so measurement numbers restart from 0 and groups come only
    // from the stored array.
    for (qsizetype i = m_groups.size() - 1; i >= 0; --i)
        removeGroup(int(i));

    const QList<const ZvMeasGroupType *> allowed = allowedGroupTypes();
    for (const QJsonValue &value : XwJson::toArray(json, QStringLiteral("MeasGroups"))) {
        const QJsonObject object = value.toObject();
        // A group with an unknown id, or of a type this channel does not allow, is skipped.
        const ZvMeasGroupType *groupType = enumById(allowed, XwJson::toString(object, QStringLiteral("Type")));
        if (!groupType)
            continue;
        auto *group = new ZvMeasGroupConfig(this, groupType);
        // Loaded before appendGroup, which numbers and announces whatever measurements the group
        // holds at that point.
        group->loadConfig(object);
        appendGroup(group);
    }

    // Sent after the groups are rebuilt, so listeners see the final shape.
    if (typeChanged)
        Q_EMIT channelTypeChanged();
}

void ZvAcqChannelConfig::copyState(const DeviceConfigItem *other)
{
    // An item of any other kind is ignored.
    auto *channel = qobject_cast<const ZvAcqChannelConfig *>(other);
    if (!channel)
        return;
    if (m_sensor && channel->m_sensor)
        m_sensor->copyState(channel->m_sensor);
    // Groups are copied pairwise by position only when both channels have the same count;
    // otherwise group state is left unchanged.
    if (m_groups.size() == channel->m_groups.size()) {
        for (qsizetype i = 0; i < m_groups.size(); ++i)
            m_groups.at(i)->copyState(channel->m_groups.at(i));
    }
}

} // namespace XwMeas
