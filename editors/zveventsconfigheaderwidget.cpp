/*
 * Top row of the Events tab: a combo box over the event model, with add, remove and select actions
 * shown as tool buttons. The wanted event is remembered as a module plus an event number rather
 * than as a channel object, so it survives reloads that recreate the channels. The model's row
 * signals set m_rowsChanging so that the box's own index moves are ignored. restoreWanted then
 * puts the wanted row back, waiting one event-loop turn on m_settleTimer when the event may still
 * reappear. emitIfChanged announces the current event only when it differs from the last one
 * announced.
 */
#include "editors/zveventsconfigheaderwidget.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

#include "editors/zvdeviceconfigselectiondialog.h"
#include "editors/zvdevicefilterselection.h"
#include "editors/zveventchannelselectiondialog.h"
#include "editors/zveventsconfigheadermodel.h"
#include "editors/zvchannelfilterdevice.h"
#include "hlconfig/hlconfigboundrefs.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzveventsctl.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "hlconfig/hldeviceconfigedit.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"

static void initHeaderResources()
{
    // The icons live in this static library; pull them into the binary.
    Q_INIT_RESOURCE(editors);
}

ZvEventsConfigHeaderWidget::ZvEventsConfigHeaderWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
    , m_label(new QLabel)
    , m_box(new QComboBox)
    , m_model(new ZvEventsConfigHeaderModel(this))
{
    initHeaderResources();
    m_addAction = new QAction(QIcon(QStringLiteral(":/hlicons/add.png")), QString(), this);
    m_addAction->setObjectName(QStringLiteral("actionAddEvent"));
    m_removeAction = new QAction(QIcon(QStringLiteral(":/hlicons/remove.png")), QString(), this);
    m_removeAction->setObjectName(QStringLiteral("actionRemoveEvent"));
    m_selectAction = new QAction(QIcon(QStringLiteral(":/hlicons/list-select.png")), QString(), this);
    m_selectAction->setObjectName(QStringLiteral("actionSelectEvent"));
    // With this context the shortcuts fire only while focus is inside a widget that holds the
    // actions.
    for (QAction *action : {m_addAction, m_removeAction, m_selectAction})
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_addAction, &QAction::triggered, this, &ZvEventsConfigHeaderWidget::addEvent);
    connect(m_removeAction, &QAction::triggered, this, &ZvEventsConfigHeaderWidget::removeCurEvent);
    connect(m_selectAction, &QAction::triggered, this, &ZvEventsConfigHeaderWidget::selectEvent);

    m_box->setObjectName(QStringLiteral("eventSelectionBox"));
    m_box->setModel(m_model);
    m_box->setMinimumWidth(350);
    m_box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_label->setBuddy(m_box);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_label);
    layout->addWidget(m_box, 1);
    for (QAction *action : {m_addAction, m_removeAction, m_selectAction}) {
        auto *button = new QToolButton;
        // Button names follow the action names, so actionAddEvent gives buttonAddEvent.
        button->setObjectName(action->objectName().replace(QLatin1String("action"), QLatin1String("button")));
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        layout->addWidget(button);
        m_buttons.append(button);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The box's own reactions to changed rows run first; these come after.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { m_rowsChanging = true; });
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_rowsChanging = true; });
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_rowsChanging = true; });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ZvEventsConfigHeaderWidget::onRowInserted);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        m_rowsChanging = false;
        restoreWanted(false);
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_rowsChanging = false;
        restoreWanted(false);
    });
    // Index changes caused by rows coming and going arrive while m_rowsChanging is set and are
    // ignored there.
    connect(m_box, &QComboBox::currentIndexChanged, this, &ZvEventsConfigHeaderWidget::onSelectonChanged);

    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(0);
    // When the wait times out, the final restore falls back to whatever row the box shows.
    connect(&m_settleTimer, &QTimer::timeout, this, [this] { restoreWanted(true); });

    retranslateUi();
    updateUiState();
}

void ZvEventsConfigHeaderWidget::configHook()
{
    m_model->setConfig(config());
    m_model->followSelection(selection());
    // After a new configuration or filter, the wanted event is reselected at once, without
    // waiting.
    restoreWanted(true);
    updateUiState();
}

void ZvEventsConfigHeaderWidget::retranslateUi()
{
    m_label->setText(tr("Event"));
    const QList<QPair<QAction *, QString>> texts{{m_addAction, tr("Add Event")},
                                                 {m_removeAction, tr("Remove Event")},
                                                 {m_selectAction, tr("Select Event")}};
    for (const auto &[action, text] : texts) {
        action->setText(text);
        action->setToolTip(text);
    }
    m_addAction->setShortcut(QKeySequence(tr("Ctrl+A")));
    m_removeAction->setShortcut(QKeySequence(tr("Ctrl+D")));
    // The header text is translated, and views fetch it again only on this signal.
    Q_EMIT m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
    // The rows name their events in the current language ("Event 2").
    if (m_model->rowCount() > 0)
        Q_EMIT m_model->dataChanged(m_model->index(0, 0), m_model->index(m_model->rowCount() - 1, 0));
}

QWidget *ZvEventsConfigHeaderWidget::dialogParent() const
{
    // Dialogs get the top-level window as their parent rather than this small row.
    return window();
}

HLConfigChannelZvEvent *ZvEventsConfigHeaderWidget::currentEvent() const
{
    return m_model->eventChannel(m_box->currentIndex());
}

void ZvEventsConfigHeaderWidget::setCurrentEvent(HLConfigChannelZvEvent *event)
{
    // final means no waiting: if the event is not listed, the box keeps its row and that row's
    // event becomes the wanted one.
    want(event);
    restoreWanted(true);
}

void ZvEventsConfigHeaderWidget::updateUiState()
{
    m_addAction->setEnabled(config() != nullptr);
    m_selectAction->setEnabled(config() != nullptr);
    // Remove needs a current event; add and select need only a configuration.
    m_removeAction->setEnabled(currentEvent() != nullptr);
}

void ZvEventsConfigHeaderWidget::want(HLConfigChannelZvEvent *event)
{
    m_wanted.device = event ? event->device() : nullptr;
    // The number is -1 without an event configuration; a null device already makes wantedRow
    // return -1.
    m_wanted.number = event && event->eventConfig() ? event->eventConfig()->number() : -1;
}

int ZvEventsConfigHeaderWidget::wantedRow() const
{
    // With no wanted module there is nothing to look for.
    if (!m_wanted.device)
        return -1;
    // Searches by module and number because a reload may have replaced the channel objects.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const HLConfigChannelZvEvent *event = m_model->eventChannel(row);
        if (event && event->device() == m_wanted.device && event->eventConfig()
            && event->eventConfig()->number() == m_wanted.number)
            return row;
    }
    return -1;
}

bool ZvEventsConfigHeaderWidget::wantedCanReturn() const
{
    // Its module is still there and shown: only the event itself is missing.
    HLConfigDevice *device = m_wanted.device;
    // If the module has left the configuration, its event cannot come back.
    if (!device || !config() || !config()->devicesCtl()->allDevices().contains(device))
        return false;
    const HLConfigDevice *shown = m_model->deviceFilter()->device();
    // A null filter shows all modules; otherwise the filter must show the wanted module.
    return !shown || shown == device;
}

void ZvEventsConfigHeaderWidget::setRow(int row)
{
    // Saves and restores the flag, so this programmatic move is not taken for the person's choice,
    // even when called in the middle of a row change.
    const bool changing = m_rowsChanging;
    m_rowsChanging = true;
    m_box->setCurrentIndex(row);
    m_rowsChanging = changing;
}

void ZvEventsConfigHeaderWidget::restoreWanted(bool final)
{
    const int row = wantedRow();
    if (row >= 0) {
        // The event was found, so any pending wait ends.
        m_settleTimer.stop();
        if (row != m_box->currentIndex())
            setRow(row);
    } else if (!final && wantedCanReturn()) {
        // Perhaps its module is being reloaded: wait for it, showing nothing
        // that may be about to go.
        m_settleTimer.start();
        return;
    } else {
        m_settleTimer.stop();
        // Gives up on the old event: what the box now shows becomes wanted, so later row changes
        // keep it.
        want(currentEvent());
    }
    updateUiState();
    // Runs for every outcome except waiting, so listeners hear about the restored or fallen-back
    // event.
    emitIfChanged();
}

void ZvEventsConfigHeaderWidget::emitIfChanged()
{
    HLConfigChannelZvEvent *event = currentEvent();
    // The first call always emits, even for a null event, so listeners start in step with the box.
    if (m_emittedOnce && event == m_emitted)
        return;
    m_emitted = event;
    m_emittedOnce = true;
    Q_EMIT selectedEventChanged(event);
}

void ZvEventsConfigHeaderWidget::onSelectonChanged(int row)
{
    Q_UNUSED(row);
    // The box moving its row while rows come and go is no choice.
    if (m_rowsChanging)
        return;
    // A real choice ends any wait for an earlier event.
    m_settleTimer.stop();
    want(currentEvent());
    updateUiState();
    emitIfChanged();
}

void ZvEventsConfigHeaderWidget::onRowInserted(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(parent);
    Q_UNUSED(first);
    Q_UNUSED(last);
    m_rowsChanging = false;
    // The wanted event (one just added among them) becomes current.
    restoreWanted(false);
}

void ZvEventsConfigHeaderWidget::addEvent()
{
    if (!config())
        return;
    HLConfigChannelZvEvent *current = currentEvent();
    // The dialog preselects the current event's module, or else the filter's module.
    HLConfigDevice *preselected = current ? current->device() : (selection() ? selection()->device() : nullptr);
    HLConfigDevice *device = nullptr;
    {
        ZvDeviceConfigSelectionDialog dialog(dialogParent(), config()->devicesCtl(), preselected);
        if (dialog.exec() != QDialog::Accepted)
            return;
        device = dialog.selectedDevice();
    }
    if (!device || !device->zvObject() || !device->zvObject()->zvConfig())
        return;
    XwMeas::ZvEventsConfig *events = device->zvObject()->zvConfig()->events();
    // A module the filter hides would hide the new event too.
    if (selection() && selection()->device() && selection()->device() != device)
        selection()->setDevice(device);
    m_wanted.device = device;
    // Wants the number equal to the event count before adding. With events 0 to 2 the wanted
    // number is 3, the number an appended event takes.
    m_wanted.number = int(events->events().size());
    // The edit is opened before the change and committed after it, so the addition forms one
    // undoable step.
    HLDeviceConfigEdit edit(device, tr("Add event"));
    events->addEvent();
    edit.commit();
    // final: if the new row has not appeared, the box keeps what it shows instead of waiting.
    restoreWanted(true);
}

void ZvEventsConfigHeaderWidget::removeCurEvent()
{
    HLConfigChannelZvEvent *current = currentEvent();
    if (!current || !config() || !current->eventConfig())
        return;
    XwMeas::ZvEventConfig *event = current->eventConfig();
    // Collects the references bound to this event across the configuration before asking, so the
    // question can give their count.
    const HLConfigBoundRefs bound(config(), {current});

    QString question = tr("Remove event \"%1\" from current configuration?").arg(event->fullName());
    if (!bound.isEmpty())
        question += QStringLiteral("\n\n")
            + tr("%n relay event reference(s) point to it and will be cleared.", nullptr, bound.count());
    if (QMessageBox::question(dialogParent(), tr("Event removal"), question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The question box ran the event loop; if the current event or its configuration changed
    // meanwhile, nothing is removed.
    if (currentEvent() != current || current->eventConfig() != event)
        return;
    // The edit also takes in the modules whose references follow the
    // renumbering of the later events, and unbinds those bound to this one.
    HLDeviceConfigEdit edit(current->device(), tr("Remove event"));
    // Before the removal: the later events' renumbering would hand this
    // number to the next one.
    bound.unbindAll();
    event->events()->removeEvent(event);
    edit.commit();
}

void ZvEventsConfigHeaderWidget::selectEvent()
{
    if (!config())
        return;
    HLConfigDevice *filtered = selection() ? selection()->device() : nullptr;
    HLConfigChannelZvEvent *chosen = nullptr;
    {
        // Opens on the current event, with no local module.
        ZvEventChannelSelectionDialog dialog(dialogParent(), config(), currentEvent(), nullptr);
        dialog.setFilterDevice(filtered);
        if (dialog.exec() != QDialog::Accepted)
            return;
        chosen = dialog.selectedChannel();
    }
    if (!chosen)
        return;
    // Only a filter set to another module is switched; with no filter the chosen event is already
    // listed.
    if (selection() && filtered && chosen->device() != filtered)
        selection()->setDevice(chosen->device());
    setCurrentEvent(chosen);
}
