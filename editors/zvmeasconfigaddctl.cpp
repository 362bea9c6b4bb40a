/*
 * Owns the add and remove actions of a measurement table and ties them to the view, model and
 * module filter that setConfig hands over. Adding opens the addition dialog, preset to the
 * filtered module and to the first selected measurement's acquisition channel. It then creates a
 * measurement group inside one document edit and selects the group's last measurement. Removing
 * asks for confirmation, including how many bound event conditions will lose their reference. It
 * then unbinds those conditions and removes each owning group once, all in one edit. The remove
 * action is enabled only while the selection holds at least one measurement.
 */
#include "editors/zvmeasconfigaddctl.h"

#include <QAction>
#include <QIcon>
#include <QMessageBox>
#include <QSet>

#include <algorithm>

#include "editors/zvdevicefilterselection.h"
#include "editors/zvmeasconfigadddialog.h"
#include "editors/zvmeasconfigbasemodel.h"
#include "hlconfig/hlconfigboundrefs.h"
#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "hlconfig/hldeviceconfigedit.h"
#include "uikit/tableparamsview.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"

static void initResources()
{
    // The icons live in this static library; pull them into the binary.
    Q_INIT_RESOURCE(editors);
}

ZvMeasConfigAddCtl::ZvMeasConfigAddCtl(QObject *parent)
    : QObject(parent)
{
    // Runs before the icons below are loaded from their resource paths.
    initResources();
    m_addAction = new QAction(QIcon(QStringLiteral(":/hlicons/add.png")), QString(), this);
    m_addAction->setObjectName(QStringLiteral("actionAddMeas"));
    m_removeAction = new QAction(QIcon(QStringLiteral(":/hlicons/remove.png")), QString(), this);
    m_removeAction->setObjectName(QStringLiteral("actionRemoveMeas"));
    connect(m_addAction, &QAction::triggered, this, &ZvMeasConfigAddCtl::addMeas);
    connect(m_removeAction, &QAction::triggered, this, &ZvMeasConfigAddCtl::removeMeas);
    retranslateUi();
    // No view is set yet, so the remove action starts disabled.
    updateActionsState();
}

void ZvMeasConfigAddCtl::setConfig(HLConfig *config, TableParamsView *view, ZvMeasConfigBaseModel *model,
                                   ZvDeviceFilterSelection *selection)
{
    m_config = config;
    m_selection = selection;
    // Connections are made only for a new view or model, so calling setConfig again with the same
    // objects adds no duplicate connections.
    if (m_view != view) {
        m_view = view;
        if (view && view->selectionModel())
            connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    &ZvMeasConfigAddCtl::updateActionsState);
    }
    if (m_model != model) {
        m_model = model;
        if (model) {
            // Rows leaving take their selection along without a selection signal.
            connect(model, &QAbstractItemModel::rowsRemoved, this, &ZvMeasConfigAddCtl::updateActionsState);
            connect(model, &QAbstractItemModel::modelReset, this, &ZvMeasConfigAddCtl::updateActionsState);
        }
    }
    // Runs even when nothing changed, so the remove action reflects the current selection.
    updateActionsState();
}

void ZvMeasConfigAddCtl::retranslateUi()
{
    m_addAction->setText(tr("Add measurement..."));
    m_removeAction->setText(tr("Remove measurements"));
}

QList<HLConfigChannelZvMeas *> ZvMeasConfigAddCtl::selectedMeas() const
{
    QList<HLConfigChannelZvMeas *> result;
    if (!m_view || !m_model || !m_view->selectionModel())
        return result;
    QList<int> rows;
    // selectedIndexes has one entry per selected cell, so a row shows up once per column. Taking
    // each row once and sorting turns cells in rows 7, 2, 7 into rows 2, 7.
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        // Rows that are not measurement channels are skipped.
        if (HLConfigChannelZvMeas *meas = m_model->measChannel(row))
            result.append(meas);
    }
    return result;
}

QWidget *ZvMeasConfigAddCtl::dialogParent() const
{
    return m_view ? m_view->window() : nullptr;
}

void ZvMeasConfigAddCtl::updateActionsState()
{
    // Adding needs no selection, and addMeas checks for a document itself.
    m_addAction->setEnabled(true);
    m_removeAction->setEnabled(!selectedMeas().isEmpty());
}

void ZvMeasConfigAddCtl::addMeas()
{
    if (!m_config)
        return;
    const QList<HLConfigChannelZvMeas *> selected = selectedMeas();
    // The first selected measurement in row order decides which acquisition channel the dialog
    // preselects.
    HLConfigChannelZvAcq *preselected = selected.isEmpty() ? nullptr : selected.first()->acqChannel();
    ZvMeasConfigAddDialog dialog(dialogParent(), m_config, m_selection ? m_selection->device() : nullptr,
                                 preselected);
    if (dialog.exec() != QDialog::Accepted)
        return;
    HLConfigChannelZvAcq *channel = dialog.selectedChannel();
    const XwMeas::ZvMeasGroupType *type = dialog.selectedType();
    if (!channel || !type)
        return;
    // The edit covers only the channel's module, under the title "Add measurement". commit closes
    // it as one modification.
    HLDeviceConfigEdit edit(channel->device(), tr("Add measurement"));
    XwMeas::ZvMeasGroupConfig *group = channel->acqConfig()->addGroup(type);
    edit.commit();
    // If the group type yields no measurement, or the view or model went away while the dialog
    // ran, the method stops here, after the commit.
    if (!group || group->measurements().isEmpty() || !m_view || !m_model)
        return;
    // The new group's last measurement is the one to select. The filter may hide it, which gives
    // -1.
    const int row = m_model->measRow(channel->measChannel(group->measurements().last()));
    if (row < 0)
        return;
    const QModelIndex index = m_model->index(row, 0);
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(index);
    // Focus goes back to the table after the dialog closes.
    m_view->setFocus();
}

void ZvMeasConfigAddCtl::removeMeas()
{
    const QList<HLConfigChannelZvMeas *> selected = selectedMeas();
    if (selected.isEmpty() || !m_config)
        return;
    // Each measurement is stored through its base channel pointer for the bound-reference lookup.
    QSet<const HLConfigChannel *> channels;
    for (HLConfigChannelZvMeas *meas : selected)
        channels.insert(meas);
    // Collected before any removal, so the count in the question matches the references that will
    // be unbound.
    const HLConfigBoundRefs bound(m_config, channels);

    QString question = selected.size() == 1
        ? tr("Remove selected measurement from current configuration?")
        : tr("Remove all selected measurements (total %1) from current configuration?").arg(selected.size());
    // %n picks the plural form by count, so 1 and 3 conditions read differently in languages that
    // distinguish them.
    if (!bound.isEmpty())
        question += QStringLiteral("\n\n")
            + tr("%n measurement condition(s) of the events refer to them and will lose the reference.", nullptr,
                 bound.count());
    // No is the default button, so pressing Enter cancels.
    if (QMessageBox::question(dialogParent(), tr("Measurements removal"), question,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;

    // By object, not by row: each removal renumbers what follows. The edit
    // takes in the modules whose references follow, and unbinds those bound
    // to the removed measurements.
    QList<QPointer<XwMeas::ZvMeasGroupConfig>> groups;
    HLDeviceConfigEdit edit(tr("Remove measurements"));
    for (HLConfigChannelZvMeas *meas : selected) {
        // Each module of a removed measurement is put under the edit before anything is changed.
        edit.watch(meas->device());
        // Two selected measurements of one group give a single entry, so that group is removed
        // once.
        XwMeas::ZvMeasGroupConfig *group = meas->measConfig()->group();
        if (!groups.contains(group))
            groups.append(group);
    }
    // Unbinding happens while the measurements still exist, before any group is removed.
    bound.unbindAll();
    // A QPointer that reads null, or a group without a channel, is skipped rather than removed.
    for (const QPointer<XwMeas::ZvMeasGroupConfig> &group : std::as_const(groups)) {
        if (group && group->channel())
            group->channel()->removeGroup(group.data());
    }
    edit.commit();
}
