/*
 * Builds the manual-add dialog: a type combo holding only the module-family plugins from the
 * registry, one shared parameter page, the check-connection and interface-settings actions, and
 * Ok/Cancel. The combo index is also the index into m_plugins, so plugin() finds the chosen plugin
 * by position. Every change of type or parameters runs updateAcceptState, which enables Ok and
 * both actions from isParamsValid. reference() builds a fresh reference from the chosen plugin and
 * the page; both actions and the caller start from it. accept() stores the chosen type's text and
 * the page's own state, then closes.
 */
#include "editors/hldevicemanualadddialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "devops/hldevcheckconnectiontask.h"
#include "devops/hlerrorindication.h"
#include "devops/hlerrorstdtracker.h"
#include "devops/hlfinishstate.h"
#include "devops/hloprunner.h"
#include "devops/hloptypedescription.h"
#include "devopsui/zvmoduleifacesettingsdialog.h"
#include "editors/zvmodulemanualaddwidget.h"
#include "hlconfig/hldeviceplugin.h"
#include "hlconfig/hldevicepluginregistry.h"
#include "hlconfig/zvmoduleplugin.h"
#include "modlink/deviceref.h"
#include "uikit/hluistatewidgetsettings.h"
#include "xwmeas/deviceinfo.h"

static void initResources()
{
    Q_INIT_RESOURCE(editors);
}

// Holds the chosen type's display name. The match is by text, so a type no longer offered finds
// nothing and the first type is chosen instead.
static const char typeKey[] = "DeviceType";

HLDeviceManualAddDialog::HLDeviceManualAddDialog(QWidget *parent, HLConfigDevicesCtl *devicesCtl,
                                                 HLConfigDevice *device)
    : HLDialog(parent)
    , m_devicesCtl(devicesCtl)
    , m_device(device)
    , m_typeLabel(new QLabel(this))
    , m_type(new QComboBox(this))
    , m_stack(new QStackedWidget(this))
    , m_module(new ZvModuleManualAddWidget(m_stack))
    , m_checkAction(new QAction(this))
    , m_ifaceAction(new QAction(QIcon(QStringLiteral(":/hlicons/netsettings.png")), QString(), this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    initResources();
    setObjectName(QStringLiteral("HLDeviceManualAddDialog"));
    m_type->setObjectName(QStringLiteral("deviceTypeCombo"));
    m_module->setObjectName(QStringLiteral("moduleManualAddWidget"));
    m_checkAction->setObjectName(QStringLiteral("actionCheckConnection"));
    m_ifaceAction->setObjectName(QStringLiteral("actionIfaceSettings"));
    m_typeLabel->setBuddy(m_type);
    m_stack->addWidget(m_module);

    // m_plugins and the combo are filled in step, so combo item k is m_plugins[k]. With no module
    // plugin both stay empty, and plugin() then returns null.
    for (const HLDevicePlugin *plugin : HLDevicePluginRegistry::plugins()) {
        if (!dynamic_cast<const ZvModulePlugin *>(plugin))
            continue; // no page for another family
        m_plugins.append(plugin);
        m_type->addItem(plugin->name());
    }

    auto *checkButton = new QToolButton(this);
    checkButton->setObjectName(QStringLiteral("checkConnectionButton"));
    checkButton->setDefaultAction(m_checkAction);
    checkButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *ifaceButton = new QToolButton(this);
    ifaceButton->setObjectName(QStringLiteral("ifaceSettingsButton"));
    ifaceButton->setDefaultAction(m_ifaceAction);
    ifaceButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The actions are added to the dialog as well, so the shortcut set in retranslateUi fires
    // anywhere in the dialog, not only through the buttons.
    addAction(m_checkAction);
    addAction(m_ifaceAction);

    auto *form = new QFormLayout;
    form->addRow(m_typeLabel, m_type);
    auto *actions = new QHBoxLayout;
    actions->addWidget(checkButton);
    actions->addWidget(ifaceButton);
    actions->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_stack);
    layout->addStretch();
    layout->addLayout(actions);
    layout->addWidget(m_buttons);
    // Sets the texts before the first show; changeEvent runs this again on a language change.
    retranslateUi();
    resize(370, 352);

    // An entry being re-pointed selects its own plugin and fills the page from its reference. A
    // new entry preselects the type last accepted. indexOf and findText give -1 when nothing
    // matches, which qMax turns into the first type.
    int typeIndex = 0;
    if (m_device) {
        typeIndex = int(m_plugins.indexOf(m_device->plugin()));
        m_module->setFromRef(*m_device->reference());
    } else {
        const HLUiStateWidgetSettings state(QString::fromLatin1(metaObject()->className()));
        typeIndex = m_type->findText(state.value(QLatin1String(typeKey)).toString());
    }
    m_type->setCurrentIndex(qMax(0, typeIndex));

    // Connected only after the starting index is set, so setCurrentIndex has not yet run
    // onTypeChanged.
    connect(m_type, &QComboBox::currentIndexChanged, this, &HLDeviceManualAddDialog::onTypeChanged);
    connect(m_module, &ZvModuleManualAddWidget::paramsStateChanged, this, &HLDeviceManualAddDialog::updateAcceptState);
    connect(m_checkAction, &QAction::triggered, this, &HLDeviceManualAddDialog::checkConnection);
    connect(m_ifaceAction, &QAction::triggered, this, &HLDeviceManualAddDialog::openIfaceSettings);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &HLDeviceManualAddDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs the type's setup once with everything in place, because the signal above missed the
    // starting index. This shows the page and sets Ok and both actions.
    onTypeChanged(m_type->currentIndex());
}

HLDeviceManualAddDialog::~HLDeviceManualAddDialog() = default;

const HLDevicePlugin *HLDeviceManualAddDialog::plugin() const
{
    // QList::value gives null for -1 (empty combo) or for any index past m_plugins.
    return m_plugins.value(m_type->currentIndex());
}

bool HLDeviceManualAddDialog::isParamsValid() const
{
    // The shared page must be the one showing. onTypeChanged makes it so on every type change.
    return plugin() && m_stack->currentWidget() == m_module && m_module->isParamsValid();
}

std::unique_ptr<XwMeas::DeviceRef> HLDeviceManualAddDialog::reference() const
{
    const HLDevicePlugin *chosen = plugin();
    if (!chosen || !isParamsValid())
        return nullptr;
    // Re-pointing an entry keeps what is known of its module (its exact
    // modification, so its configuration keeps its shape); a new entry
    // starts from the type the plugin stands for.
    const XwMeas::DeviceRef *old = m_device ? m_device->reference() : nullptr;
    // sameType needs an entry, an info on its reference and the same plugin. Re-pointing an entry
    // to another type starts from the plugin's fresh info instead.
    const bool sameType = old && old->info() && m_device->plugin() == chosen;
    // The info is held only for this call; createRef receives it by reference.
    const std::unique_ptr<XwMeas::DeviceInfo> info(sameType ? old->info()->clone() : chosen->createSystemDeviceInfo());
    std::unique_ptr<XwMeas::DeviceRef> ref = m_module->createRef(*info);
    // A serial number belongs to the module the entry named; another
    // address or name may be another module.
    if (ref && sameType && !ref->sameRef(*old) && ref->info())
        ref->info()->setSerial(QString());
    return ref;
}

void HLDeviceManualAddDialog::onTypeChanged(int index)
{
    // Every type shows the same page, so the index itself is not used. Validity is recomputed
    // because the new plugin may differ in hasIfaceSettings.
    Q_UNUSED(index)
    m_stack->setCurrentWidget(m_module);
    updateAcceptState();
}

void HLDeviceManualAddDialog::updateAcceptState()
{
    const bool valid = isParamsValid();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
    m_checkAction->setEnabled(valid);
    // Because && evaluates left to right, plugin() is called only when valid is true, and
    // isParamsValid has then already checked it is non-null.
    m_ifaceAction->setEnabled(valid && plugin()->hasIfaceSettings());
}

void HLDeviceManualAddDialog::accept()
{
    // Invalid parameters leave the dialog open and store nothing.
    if (!isParamsValid())
        return;
    // The type is saved only on acceptance, so cancelling does not change the type offered next
    // time.
    HLUiStateWidgetSettings state(QString::fromLatin1(metaObject()->className()));
    state.setValue(QLatin1String(typeKey), m_type->currentText());
    m_module->saveState();
    HLDialog::accept();
}

void HLDeviceManualAddDialog::checkConnection()
{
    // The reference comes from what the page holds now, not from the entry. Null (invalid
    // parameters) makes this do nothing.
    const std::unique_ptr<XwMeas::DeviceRef> ref = reference();
    if (!ref)
        return;
    // The task reports from its worker; the reports are collected here and
    // shown once it is clear the user still wants them.
    HLErrorStdTracker errors(nullptr);
    QList<QSharedPointer<const HLErrorDescription>> reports;
    // collector is the context of the queued lambda. The connection ends when collector goes out
    // of scope at the end of the method, while reports is still alive.
    QObject collector;
    connect(&errors, &HLErrorStdTracker::errorOccured, &collector,
            [&reports](QSharedPointer<const HLErrorDescription> descr) { reports.append(descr); },
            Qt::QueuedConnection);

    setEnabled(false);
    // The task receives the reference and the tracker. run returns a finish state that is read
    // right after, so it returns only after the task ends. The dialog is disabled during that
    // time.
    const HLFinishState state = HLOpRunner::run(new HLDevCheckConnectionTask(*ref, &errors),
                                                HLDevCheckConnectionTask::opTypeDescr(),
                                                HLDevCheckConnectionTask::opId(), true);
    setEnabled(true);
    // Cancelled: the user has stopped caring about the answer.
    if (state.canceled)
        return;
    // The reports were queued before the finish, so they are all in.
    for (const QSharedPointer<const HLErrorDescription> &descr : std::as_const(reports))
        HLErrorIndication::instance()->showError(descr);
    // Any errors have been shown above. The success message appears only when the finish state
    // reports no error.
    if (state.error.isSuccess())
        QMessageBox::information(this, HLDevCheckConnectionTask::opTypeDescr()->name(),
                                 tr("Connection check done successfully!"));
}

void HLDeviceManualAddDialog::openIfaceSettings()
{
    // A fresh reference again, so the settings belong to what the page holds right now.
    const std::unique_ptr<XwMeas::DeviceRef> ref = reference();
    if (!ref || !plugin()->hasIfaceSettings())
        return;
    // For the reference being made, not for the entry: the entry changes
    // only when this dialog is accepted.
    ZvModuleIfaceSettingsDialog dialog(this, *ref, nullptr);
    dialog.exec();
}

void HLDeviceManualAddDialog::retranslateUi()
{
    setWindowTitle(tr("Manual device addition"));
    m_typeLabel->setText(tr("Device"));
    m_checkAction->setText(tr("Check connection"));
    m_ifaceAction->setText(tr("Interface Settings..."));
    // The shortcut comes from a translatable string, so a translation can set a different key.
    m_ifaceAction->setShortcut(QKeySequence(tr("Ctrl+N")));
}

void HLDeviceManualAddDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    HLDialog::changeEvent(event);
}
