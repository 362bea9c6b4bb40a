#include "editors/hlchannelsmodel.h"

#include <QApplication>
#include <QMessageBox>

#include "editors/zvchannelconfigparamdevice.h"
#include "editors/zvchannelfilterdevice.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelsctl.h"
#include "hlconfig/hlconfigchannelsrefdynamiclist.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicechannel.h"
#include "hlconfig/hldeviceconfigedit.h"

namespace {
// Batches larger than this reset the model rather than move rows one by one
// (a module filter switch changes thousands of rows at once).
constexpr int MaxSingleRowChanges = 16;
}

HLChannelsModel::HLChannelsModel(QObject *parent)
    : TableParamsModel<HLConfigChannel>(parent)
    , m_deviceFilter(new ZvChannelFilterDevice(this))
{
    m_filters.append(m_deviceFilter);
}

HLChannelsModel::~HLChannelsModel()
{
    delete m_ref;
}

void HLChannelsModel::addFilter(HLConfigChannelsFilter *filter)
{
    filter->setParent(this);
    // The module filter stays last: it is asked about far fewer channels
    // after the kind filters, and each of its answers looks into the
    // channel's meta-object.
    m_filters.insert(m_filters.size() - 1, filter);
    if (m_ref)
        m_ref->addFilter(filter);
}

void HLChannelsModel::addDeviceColumn()
{
    m_deviceColumn = new ZvChannelConfigParamDevice;
    addParameter(m_deviceColumn);
}

void HLChannelsModel::setConfig(HLConfig *config)
{
    if (m_config == config && m_ref)
        return;
    if (m_config)
        disconnect(m_config->devicesCtl(), nullptr, this, nullptr);
    m_config = config;
    // The "Module" column shows the modules' names.
    if (config)
        connect(config->devicesCtl(), &HLConfigDevicesCtl::deviceCustomNameChanged, this,
                [this] {
                    if (rowCount() > 0)
                        rowsChanged(0, rowCount() - 1);
                });
    setRef(config ? new HLConfigChannelsRefDynamicList(config->channelsCtl()->allChannelsRef(), m_filters)
                  : nullptr);
}

void HLChannelsModel::followSelection(ZvDeviceFilterSelection *selection)
{
    m_deviceFilter->follow(selection);
}

void HLChannelsModel::setRef(HLConfigChannelsRefDynamicList *ref)
{
    if (m_ref == ref)
        return;
    delete m_ref;
    m_ref = ref;
    if (ref) {
        connect(ref, &HLConfigChannelsRef::channelsAppend, this, &HLChannelsModel::addChannels);
        connect(ref, &HLConfigChannelsRef::channelsRemoved, this, &HLChannelsModel::removeChannels);
        connect(ref, &HLConfigChannelsRef::channelsMoved, this, &HLChannelsModel::moveChannels);
    }
    resetRows();
}

void HLChannelsModel::resetRows()
{
    const QList<HLConfigChannel *> channels = m_ref ? m_ref->channels() : QList<HLConfigChannel *>();
    watch(channels);
    setRecords(channels);
}

void HLChannelsModel::watch(const QList<HLConfigChannel *> &channels)
{
    // Connections stay when a channel leaves the table (it may already be
    // gone when that is announced); a change of a channel not listed finds
    // no row.
    for (HLConfigChannel *channel : channels) {
        connect(channel, &HLStoredObject::modified, this, &HLChannelsModel::onChannelConfigChanged,
                Qt::UniqueConnection);
    }
}

void HLChannelsModel::addChannels(const QList<HLConfigChannel *> &channels)
{
    if (!m_ref)
        return;
    if (channels.size() > MaxSingleRowChanges || records().isEmpty()) {
        resetRows();
        return;
    }
    watch(channels);
    const QList<HLConfigChannel *> all = m_ref->channels();
    for (HLConfigChannel *channel : channels) {
        // The rows before it in the list's order are already in place.
        const qsizetype position = all.indexOf(channel);
        int row = 0;
        for (qsizetype i = 0; i < position; ++i) {
            if (recordRow(all.at(i)) >= 0)
                ++row;
        }
        insertRecord(row, channel);
    }
}

void HLChannelsModel::removeChannels(const QList<HLConfigChannel *> &channels)
{
    if (channels.size() > MaxSingleRowChanges) {
        resetRows();
        return;
    }
    for (HLConfigChannel *channel : channels)
        removeRecord(recordRow(channel));
}

void HLChannelsModel::moveChannels(const QList<HLConfigChannel *> &channels)
{
    Q_UNUSED(channels);
    resetRows();
}

void HLChannelsModel::onChannelConfigChanged()
{
    if (auto *channel = qobject_cast<HLConfigChannel *>(sender()))
        recordChanged(channel);
}

QString HLChannelsModel::editText(const QModelIndex &index) const
{
    const HLConfigChannel *channel = record(index.row());
    const QString column = headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    return tr("Change %1 of %2").arg(column, channel ? channel->displayName() : QString());
}

bool HLChannelsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    auto *channel = qobject_cast<HLConfigDeviceChannel *>(record(index.row()));
    if (!channel)
        return TableParamsModel<HLConfigChannel>::setData(index, value, role);
    if (role == Qt::EditRole && !m_confirmed) {
        const TableParameter<HLConfigChannel *> *param = parameter(index.column());
        const QString question = param ? param->changeQuestion(channel, value) : QString();
        if (!question.isEmpty()) {
            // Asked once the cell's editor has closed: a message box over
            // an open editor takes its focus, which commits it again.
            if (!m_asking) {
                m_asking = true;
                QMetaObject::invokeMethod(
                    this, [this, cell = QPersistentModelIndex(index), value, question] { confirm(cell, value, question); },
                    Qt::QueuedConnection);
            }
            return false;
        }
    }
    HLDeviceConfigEdit edit(channel->device(), editText(index),
                            channel->configKey() + QLatin1Char('/') + QString::number(index.column()));
    const bool accepted = TableParamsModel<HLConfigChannel>::setData(index, value, role);
    edit.commit();
    return accepted;
}

void HLChannelsModel::confirm(const QPersistentModelIndex &cell, const QVariant &value, const QString &question)
{
    const QString title = cell.isValid() ? editText(cell) : QString();
    const bool yes = cell.isValid()
        && QMessageBox::question(QApplication::activeWindow(), title, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
            == QMessageBox::Yes;
    m_asking = false;
    // The row may have gone while the question was open.
    if (!yes || !cell.isValid())
        return;
    m_confirmed = true;
    setData(cell, value, Qt::EditRole);
    m_confirmed = false;
}
