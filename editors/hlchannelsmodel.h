#pragma once

#include <QPersistentModelIndex>
#include <QPointer>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannel.h"
#include "uikit/tableparamsmodel.h"

class HLConfigChannelsFilter;
class HLConfigChannelsRefDynamicList;
class ZvChannelConfigParamDevice;
class ZvChannelFilterDevice;
class ZvDeviceFilterSelection;

// A parameter table whose rows are the document's channels that every
// filter accepts (the module filter first, then the kinds a subclass adds),
// in the order of the document's channel list and kept live: channels
// entering or leaving that list insert or remove rows, and a channel's
// change refreshes its row. Every edit made through the table is one
// undoable modification of the document.
class HLChannelsModel : public TableParamsModel<HLConfigChannel>
{
    Q_OBJECT
public:
    explicit HLChannelsModel(QObject *parent = nullptr);
    ~HLChannelsModel() override;

    HLConfig *config() const { return m_config; }
    void setConfig(HLConfig *config);
    ZvChannelFilterDevice *deviceFilter() const { return m_deviceFilter; }
    // Makes the module filter follow the main window's module selection.
    void followSelection(ZvDeviceFilterSelection *selection);

    // The shared "Module" column, for the selection dialogs to mark their
    // local module; null when the subclass has none.
    ZvChannelConfigParamDevice *deviceColumn() const { return m_deviceColumn; }

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

public Q_SLOTS:
    // Rows follow this list (the model's own filtered list unless replaced).
    void setRef(HLConfigChannelsRefDynamicList *ref);
    void addChannels(const QList<HLConfigChannel *> &channels);
    void removeChannels(const QList<HLConfigChannel *> &channels);
    void moveChannels(const QList<HLConfigChannel *> &channels);
    void onChannelConfigChanged();

protected:
    // Filters are owned by the model; add them in the constructor.
    void addFilter(HLConfigChannelsFilter *filter);
    // Adds the shared "Module" column at the current column position.
    void addDeviceColumn();
    // What the undo history calls an edit of a cell.
    virtual QString editText(const QModelIndex &index) const;

private:
    // Puts a column's question about a change (see changeQuestion) to the
    // person and makes the change on Yes.
    void confirm(const QPersistentModelIndex &cell, const QVariant &value, const QString &question);
    void resetRows();
    void watch(const QList<HLConfigChannel *> &channels);

    QPointer<HLConfig> m_config;
    ZvChannelFilterDevice *m_deviceFilter;
    QList<HLConfigChannelsFilter *> m_filters;
    QPointer<HLConfigChannelsRefDynamicList> m_ref;
    ZvChannelConfigParamDevice *m_deviceColumn = nullptr;
    bool m_asking = false;
    bool m_confirmed = false;
};
