/*
 * Builds the interface-settings dialog around a cloned device reference and an edit form, and runs
 * the read and write tasks on demand. Reading fills a fresh record through a blocking run and
 * copies it into both the form and m_read. Writing takes the form's values over m_read and runs
 * the write task with the connection closed afterwards; on success it tells the user, updates the
 * configuration entry if one was given, and accepts the dialog. The Write button is enabled only
 * while the form reports no problem, and that problem text is shown below the form. Errors of
 * either task reach the user through a standard error tracker tied to the process-wide error
 * indication.
 */
#include "devopsui/zvmoduleifacesettingsdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "devops/hlerrorindication.h"
#include "devops/hlerrorstdtracker.h"
#include "devops/hlfinishstate.h"
#include "devops/hloprunner.h"
#include "devops/zvmoduleifacesettingsreadtask.h"
#include "devops/zvmoduleifacesettingswritetask.h"
#include "devopsui/zvmoduleifacesettingswidget.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "hlconfig/hldevicesconfigopchangeref.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"

namespace {

// Runs one interface-settings task the way every operation runs: in the
// shared worker, with the dialog disabled, waiting in a local event loop.
XwError runTask(QWidget *dialog, HLBgTask *task, const HLOpTypeDescription *descr, const QString &id)
{
    // Disabling the dialog keeps its buttons from starting a second task while the runner's local
    // event loop still delivers input.
    dialog->setEnabled(false);
    // The call returns only after the task has finished, and the caller gets back its error.
    const HLFinishState state = HLOpRunner::run(task, descr, id, true);
    dialog->setEnabled(true);
    return state.error;
}

} // namespace

ZvModuleIfaceSettingsDialog::ZvModuleIfaceSettingsDialog(QWidget *parent, const XwMeas::DeviceRef &ref,
                                                         HLConfigDevice *configDevice)
    : HLDialog(parent)
    , m_ref(ref.clone())
    , m_configDevice(configDevice)
    , m_form(new ZvModuleIfaceSettingsWidget(this))
    , m_problem(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Close, this))
    , m_readButton(m_buttons->addButton(tr("Read settings"), QDialogButtonBox::ActionRole))
    , m_writeButton(m_buttons->addButton(tr("Write settings"), QDialogButtonBox::ActionRole))
{
    setObjectName(QStringLiteral("ZvModuleIfaceSettingsDialog"));
    setWindowTitle(tr("Interface Settings"));
    m_readButton->setObjectName(QStringLiteral("ifaceReadButton"));
    m_readButton->setShortcut(QKeySequence(tr("Ctrl+R")));
    m_readButton->setToolTip(tr("Read interface settings"));
    m_writeButton->setObjectName(QStringLiteral("ifaceWriteButton"));
    m_writeButton->setShortcut(QKeySequence(tr("Ctrl+W")));
    m_problem->setObjectName(QStringLiteral("ifaceProblem"));
    m_problem->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    auto *target = new QLabel(m_ref->displayText(), this);
    target->setObjectName(QStringLiteral("ifaceTarget"));
    layout->addWidget(target);
    layout->addWidget(m_form);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);

    connect(m_readButton, &QPushButton::clicked, this, &ZvModuleIfaceSettingsDialog::readSettigs);
    connect(m_writeButton, &QPushButton::clicked, this, &ZvModuleIfaceSettingsDialog::writeSettigs);
    // Close maps to rejected, so only a successful write ends the dialog with accept().
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_form, &ZvModuleIfaceSettingsWidget::changed, this, &ZvModuleIfaceSettingsDialog::updateButtons);
    // The initial call shows any problem of the default settings and sets Write's enabled state
    // before the first edit.
    updateButtons();
}

ZvModuleIfaceSettingsDialog::~ZvModuleIfaceSettingsDialog() = default;

void ZvModuleIfaceSettingsDialog::updateButtons()
{
    const QString problem = m_form->problem();
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    m_writeButton->setEnabled(problem.isEmpty());
}

void ZvModuleIfaceSettingsDialog::readSettigs()
{
    HLErrorStdTracker errors(nullptr, HLErrorIndication::instance());
    auto record = QSharedPointer<ZvModuleIfaceSettingsTask::Record>::create();
    // closeAfter is false here, so the module connection stays open after the read; the write
    // passes true.
    const XwError err = runTask(this, new ZvModuleIfaceSettingsReadTask(*m_ref, record, false, &errors, m_monitor),
                                ZvModuleIfaceSettingsReadTask::opTypeDescr(), ZvModuleIfaceSettingsReadTask::opId());
    // Only what the module actually answered fills the form.
    if (err.isSuccess() && record->filled) {
        // m_read keeps the whole answer, including fields the form does not show, for use by the
        // next write.
        m_read = record->settings;
        m_form->setSettings(record->settings);
    }
    updateButtons();
}

void ZvModuleIfaceSettingsDialog::writeSettigs()
{
    // This also guards calls made directly rather than through the disabled button.
    if (!m_form->problem().isEmpty())
        return;
    HLErrorStdTracker errors(nullptr, HLErrorIndication::instance());
    auto record = QSharedPointer<ZvModuleIfaceSettingsTask::Record>::create();
    // Fields the form lacks come from the last read. If nothing was read, they keep their
    // default-constructed values.
    record->settings = m_form->settings(m_read);
    const XwError err = runTask(this, new ZvModuleIfaceSettingsWriteTask(*m_ref, record, true, &errors, m_monitor),
                                ZvModuleIfaceSettingsWriteTask::opTypeDescr(), ZvModuleIfaceSettingsWriteTask::opId());
    if (err.isError())
        return; // the error tracker has told the user; the entry stays as it is
    // The flag is set before the message box, so isWritten() is true however the dialog is closed
    // afterwards.
    m_written = true;
    QMessageBox::information(this, tr("Write module interface settings"),
                             tr("Module interface settings are written successfully!"));
    // The entry is followed only after a successful write, so a failed write never changes the
    // configuration.
    followWrittenSettings(record->settings);
    accept();
}

void ZvModuleIfaceSettingsDialog::followWrittenSettings(const ZvModuleIfaceSettings &written)
{
    if (!m_configDevice)
        return;
    std::unique_ptr<XwMeas::DeviceRef> newRef;
    // Only address and service-name references are followed; any other reference kind leaves the
    // entry unchanged.
    if (auto *ip = dynamic_cast<const XwMeas::ZvDeviceRefIpAddr *>(m_configDevice->reference())) {
        // With automatic addressing the manual address is not where the
        // module will be.
        if (!written.autoIpEn && ip->address() != written.ipAddr) {
            auto *copy = static_cast<XwMeas::ZvDeviceRefIpAddr *>(ip->clone());
            copy->setAddress(written.ipAddr);
            newRef.reset(copy);
        }
    } else if (auto *net = dynamic_cast<const XwMeas::ZvDeviceRefNetSvc *>(m_configDevice->reference())) {
        // An empty written name is not applied, so the entry keeps its current instance name.
        if (!written.instName.isEmpty() && net->instanceName() != written.instName) {
            auto *copy = static_cast<XwMeas::ZvDeviceRefNetSvc *>(net->clone());
            copy->setInstanceName(written.instName);
            newRef.reset(copy);
        }
    }
    if (!newRef)
        return;
    HLConfig *config = m_configDevice->config();
    HLConfigModificationTracker *tracker = HLConfigModificationTracker::instance();
    XwError err;
    // When the modification tracker works on this entry's configuration, the change goes through
    // it as an undoable command. Otherwise the devices controller changes the reference directly,
    // and only that path can fill err.
    if (tracker->config() == config)
        tracker->execute(new HLDevicesConfigOpChangeRef(m_configDevice, *newRef));
    else
        config->devicesCtl()->changeDeviceRef(m_configDevice, *newRef, err);
    if (err.isError())
        HLErrorIndication::instance()->showErrorMsg(tr("Write module interface settings"), err);
}
