/*
 * Adds a Check Configuration action to the main window's Configuration menu and opens a reusable
 * check window over the current configuration. When the check window asks, it moves the main
 * window's editors to the place of a problem. openWindow first commits open cell edits, then
 * creates the check window on first use or refreshes it later. confirmWrite runs the checker
 * itself and asks before writing when there are errors, opening the check window if the user
 * declines. goTo follows the module filter to the problem's device, switches to the editor tab
 * that the target names, and selects the row, column, event element or input found from the
 * target's numbers.
 */
#include "app/zvconfigcheckaction.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>

#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/zvconfigcheckmodel.h"
#include "app/zvconfigcheckwindow.h"
#include "app/zvconfigstorage.h"
#include "confcheck/configchecker.h"
#include "editors/logicalschemeview.h"
#include "editors/schemeelement.h"
#include "editors/schemeelementinput.h"
#include "editors/zvacqchannelsconfiggeneralviewwidget.h"
#include "editors/zvacqchannelsconfigtransducerviewwidget.h"
#include "editors/zvacqchannelsconfigwidget.h"
#include "editors/zvacqchannelsconfigbasemodel.h"
#include "editors/zvacqsensorconfigparamvalidrange.h"
#include "editors/zvdevicefilterbox.h"
#include "editors/zvdevicefilterselection.h"
#include "editors/zvdevicesconfigtreewidget.h"
#include "editors/zvdoutchannelsconfigmodel.h"
#include "editors/zvdoutchannelsconfigwidget.h"
#include "editors/zveventconfiglogicalschemeview.h"
#include "editors/zveventsconfigheaderwidget.h"
#include "editors/zveventsconfigwidget.h"
#include "editors/zvmeasconfigbasemodel.h"
#include "editors/zvmeasconfiggeneralmodel.h"
#include "editors/zvmeasconfiggeneralviewwidget.h"
#include "editors/zvmeasconfigsetpointsmodel.h"
#include "editors/zvmeasconfigsetpointsviewwidget.h"
#include "editors/zvmeasconfigwidget.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvdout.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzveventsctl.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "uikit/tableparamsview.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zvlogicelementconfig.h"

namespace {

// Makes `column` of `row` the view's current cell and gives it the keyboard.
bool selectCell(QTableView *view, int row, int column)
{
    // Returns false when there is no model or the row is outside it, such as a row of -1.
    QAbstractItemModel *model = view->model();
    if (!model || row < 0 || row >= model->rowCount())
        return false;
    // The column is clamped into range: 12 in a table of 10 columns selects column 9.
    const QModelIndex index = model->index(row, qBound(0, column, model->columnCount() - 1));
    view->setCurrentIndex(index);
    view->scrollTo(index);
    view->setFocus(Qt::OtherFocusReason);
    return true;
}

HLConfigChannelZvAcq *acqChannel(const HLConfigDeviceZv *zv, int number)
{
    // The first channel with a matching number, or null when none has it.
    for (HLConfigChannelZvAcq *channel : zv->acqChannels()) {
        if (channel->acqConfig()->number() == number)
            return channel;
    }
    return nullptr;
}

HLConfigChannelZvMeas *measChannel(const HLConfigDeviceZv *zv, int channel, int measurement)
{
    const HLConfigChannelZvAcq *acq = acqChannel(zv, channel);
    const XwMeas::ZvMeasConfig *meas = acq ? acq->acqConfig()->measByNumber(measurement) : nullptr;
    // Null when either the channel or the measurement number is not found.
    return meas ? acq->measChannel(meas) : nullptr;
}

int validMinColumn(const ZvAcqChannelsConfigBaseModel *model)
{
    for (int column = 0; column < model->columnCount(); ++column) {
        // The first column whose parameter is a valid-range parameter, or column 0 when there is
        // none.
        if (dynamic_cast<const ZvAcqSensorConfigParamValidRange *>(model->parameter(column)))
            return column;
    }
    return 0;
}

} // namespace

ZvConfigCheckAction::ZvConfigCheckAction(MainWindow *window)
    : QObject(window)
    , m_window(window)
    , m_action(new QAction(window))
{
    m_action->setObjectName(QStringLiteral("actionCheckConfig"));
    connect(m_action, &QAction::triggered, this, &ZvConfigCheckAction::openWindow);
    QMenu *menu = window->form()->menuConfiguration;
    const QList<QAction *> actions = menu->actions();
    // The action goes right after Export Report. When Export Report is last, value(at + 1) gives
    // null and the action is appended, as it is when Export Report is missing.
    const qsizetype at = actions.indexOf(window->form()->actionExportReport);
    menu->insertAction(at >= 0 ? actions.value(at + 1) : nullptr, m_action);
    // Its shortcut works wherever the window has focus, not only via the menu.
    window->addAction(m_action);
    // This object is not a widget, so it watches the window for the language-change event.
    window->installEventFilter(this);
    retranslate();
}

ZvConfigCheckWindow *ZvConfigCheckAction::checkWindow() const
{
    return m_checkWindow;
}

void ZvConfigCheckAction::retranslate()
{
    m_action->setText(tr("Check Configuration"));
    m_action->setToolTip(tr("List the problems of the configuration: broken references, reversed ranges, "
                            "open event schemes, clashing addresses"));
    // The key is a translated string, so a translation can choose another key.
    m_action->setShortcut(QKeySequence(tr("F7")));
}

bool ZvConfigCheckAction::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void ZvConfigCheckAction::openWindow()
{
    // What is typed into an open cell is part of the document checked.
    m_window->commitOpenEdits();
    if (!m_checkWindow) {
        // Created once, with the main window as parent, so goToRequested is connected only once.
        m_checkWindow = new ZvConfigCheckWindow(m_window->storage()->config(), m_window);
        connect(m_checkWindow, &ZvConfigCheckWindow::goToRequested, this, &ZvConfigCheckAction::goTo);
    } else {
        // An existing window is refreshed so it reflects the edits just committed.
        m_checkWindow->refresh();
    }
    m_checkWindow->show();
    m_checkWindow->raise();
    m_checkWindow->activateWindow();
    m_checkWindow->view()->setFocus(Qt::OtherFocusReason);
}

bool ZvConfigCheckAction::confirmWrite()
{
    const ConfigCheckProblems problems = ConfigChecker::check(m_window->storage()->config());
    QStringList lines;
    for (const ConfigCheckProblem &p : problems) {
        // Only errors are counted; other problems do not hold up the write.
        if (!p.isError())
            continue;
        // The place is shown as the module followed by the problem's own place parts.
        QStringList where{p.module};
        where += p.place;
        lines << QStringLiteral("%1: %2").arg(ZvConfigCheckModel::placeText(where), p.message);
    }
    if (lines.isEmpty())
        return true;
    // Enough to see what is wrong; the check window lists everything.
    constexpr int Shown = 10;
    // %n gives the plural form. With 14 errors, 10 lines are listed, followed by "… and 4 more."
    QString text = tr("The configuration has %n error(s):", nullptr, int(lines.size()));
    text += QStringLiteral("\n\n") + lines.mid(0, Shown).join(QLatin1Char('\n'));
    if (lines.size() > Shown)
        text += QStringLiteral("\n") + tr("… and %n more.", nullptr, int(lines.size() - Shown));
    QMessageBox box(QMessageBox::Warning, tr("Check Configuration"), text, QMessageBox::Yes | QMessageBox::No,
                    m_window);
    box.setObjectName(QStringLiteral("configCheckWriteQuestion"));
    box.setInformativeText(tr("Write the configuration to the modules anyway?"));
    // No is both the default and the Escape button, so Return or Escape cancels the write.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() == QMessageBox::Yes)
        return true;
    // Declining opens the check window with the full list, and the caller is told not to write.
    openWindow();
    return false;
}

bool ZvConfigCheckAction::goTo(const ConfigCheckProblem &problem)
{
    MainWindowForm *form = m_window->form();
    HLConfigDevice *device = m_window->storage()->config()->devicesCtl()->findByInstanceText(problem.instance);
    // A problem whose instance names no device leaves the editors untouched.
    if (!device)
        return false;
    // The tabs show the module filter's module only: follow the problem.
    ZvDeviceFilterSelection *selection = m_window->filterBox()->selection();
    // The device is changed only when the filter is set to another device; a filter with no device
    // shows the problem's device already.
    if (selection->device() && selection->device() != device)
        selection->setDevice(device);
    m_window->raise();
    m_window->activateWindow();

    const ConfigCheckTarget &t = problem.target;
    const HLConfigDeviceZv *zv = device->zvObject();
    // Module targets, and devices without a zv object, go to the devices tab.
    if (t.editor == ConfigCheckTarget::Module || !zv) {
        form->tabs->setCurrentWidget(form->tebDevices);
        form->devices->selectDevice(device);
        form->devices->view()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    switch (t.editor) {
    case ConfigCheckTarget::Channel:
    case ConfigCheckTarget::Sensor: {
        form->tabs->setCurrentWidget(form->tabChannels);
        const bool sensor = t.editor == ConfigCheckTarget::Sensor;
        // Sensor problems open the transducer view at the valid-range column; channel problems
        // open the general view at column 0.
        ZvAcqChannelsConfigViewWidget *page = sensor ? static_cast<ZvAcqChannelsConfigViewWidget *>(
                                                           form->channels->transducerView())
                                                     : form->channels->generalView();
        form->channels->tabs()->setCurrentWidget(page);
        ZvAcqChannelsConfigBaseModel *model = page->model();
        const int row = model->recordRow(acqChannel(zv, t.channel));
        return selectCell(page->view(), row, sensor ? validMinColumn(model) : 0);
    }
    case ConfigCheckTarget::Measurement:
    case ConfigCheckTarget::Setpoint: {
        form->tabs->setCurrentWidget(form->tabMeas);
        const bool setpoints = t.editor == ConfigCheckTarget::Setpoint;
        ZvMeasConfigViewWidget *page = setpoints ? static_cast<ZvMeasConfigViewWidget *>(form->meas->setpointsView())
                                                 : form->meas->generalView();
        form->meas->tabs()->setCurrentWidget(page);
        int column = ZvMeasConfigGeneralModel::ChannelColumn;
        // Setpoint 1 maps to the danger column and any other setpoint to the alert column. Without
        // a matching field, a measurement problem selects the channel column.
        if (setpoints)
            column = t.setpoint == 1 ? ZvMeasConfigSetpointsModel::DangerColumn : ZvMeasConfigSetpointsModel::AlertColumn;
        else if (t.field == ConfigCheckTarget::HighPass)
            column = ZvMeasConfigGeneralModel::HighPassColumn;
        else if (t.field == ConfigCheckTarget::Minimum)
            column = ZvMeasConfigGeneralModel::MinimumColumn;
        const int row = page->model()->measRow(measChannel(zv, t.channel, t.measurement));
        return selectCell(page->view(), row, column);
    }
    case ConfigCheckTarget::Relay: {
        form->tabs->setCurrentWidget(form->tabDout);
        const XwMeas::ZvDoutChannelType *kind =
            t.highPowerRelay ? XwMeas::ZvDoutChannelTypes::relayHP() : XwMeas::ZvDoutChannelTypes::relayLP();
        HLConfigChannelZvDout *relay = nullptr;
        for (HLConfigChannelZvDout *channel : zv->doutChannels()) {
            // Relays are matched by both kind and number, since a low-power and a high-power relay
            // can share a number.
            if (channel->doutConfig()->kind() == kind && channel->doutConfig()->number() == t.relay)
                relay = channel;
        }
        ZvDoutChannelsConfigModel *model =
            t.highPowerRelay ? form->dout->highPowerModel() : form->dout->lowPowerModel();
        TableParamsView *view = t.highPowerRelay ? form->dout->highPowerView() : form->dout->lowPowerView();
        const int column = t.field == ConfigCheckTarget::ResetEvent ? ZvDoutChannelsConfigModel::ResetEventColumn
                                                                     : ZvDoutChannelsConfigModel::ControlEventColumn;
        return selectCell(view, model->recordRow(relay), column);
    }
    case ConfigCheckTarget::Event: {
        form->tabs->setCurrentWidget(form->tabEvents);
        HLConfigChannelZvEvent *event = nullptr;
        for (HLConfigChannelZvEvent *channel : zv->eventsCtl()->channels()) {
            if (channel->eventConfig()->number() == t.event)
                event = channel;
        }
        // An unknown event number returns false after the tab has already been switched.
        if (!event)
            return false;
        form->events->header()->setCurrentEvent(event);
        ZvEventConfigLogicalSchemeView *scheme = form->events->schemeView();
        scheme->setFocus(Qt::OtherFocusReason);
        // Returns false if selecting the event did not put its scheme in the view.
        if (scheme->eventChannel() != event)
            return false;
        for (SchemeElement *element : scheme->elements()) {
            const XwMeas::ZvLogicElementConfig *model = element->modelElement();
            // A negative element picks the first element without a model element. Otherwise the
            // element whose model id matches is picked.
            if (t.element < 0 ? model != nullptr : (!model || model->id() != t.element))
                continue;
            // An input index within the element's inputs focuses that input; any other index
            // focuses the element itself.
            if (t.input >= 0 && t.input < element->inputs().size())
                scheme->focusInput(element->inputs().at(t.input));
            else
                scheme->focusElement(element);
            break;
        }
        // Returns true once the event is shown, even when no element matched.
        return true;
    }
    // Module targets have already returned above.
    case ConfigCheckTarget::Module:
        break;
    }
    return true;
}
