/*
 * Implements the connection controller: three actions wired to its open, close and browse slots,
 * an active flag, and four device-state lists. Attaching a devices controller subscribes to its
 * add and remove signals. On each such change, and on each attach, every configured device is put
 * in the disconnected list, the other three lists are emptied, and devConStateChanged is emitted.
 * The active flag changes only through setActive(), which emits the tracking signal and the state
 * signal once per real change.
 */
#include "devopsui/zvdevicesconctrl.h"

#include <QAction>
#include <QIcon>

#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"

// For a resource compiled into a static library, Q_INIT_RESOURCE has to run before anything loads
// from it.
static void initResources()
{
    // The icons of the actions are compiled into this static library.
    Q_INIT_RESOURCE(devopsui);
}

ZvDevicesConCtrl::ZvDevicesConCtrl(QObject *parent)
    : QObject((initResources(), parent))
    , m_openAction(new QAction(QIcon(QStringLiteral(":/icons/connect.png")), QString(), this))
    , m_closeAction(new QAction(QIcon(QStringLiteral(":/icons/disconnect.png")), QString(), this))
    , m_browseAction(new QAction(QIcon(QStringLiteral(":/icons/netbrowse.png")), QString(), this))
{
    m_openAction->setObjectName(QStringLiteral("actionDevsOpenConnection"));
    m_closeAction->setObjectName(QStringLiteral("actionDevsCloseConnection"));
    m_browseAction->setObjectName(QStringLiteral("actionDevicesBrowse"));
    connect(m_openAction, &QAction::triggered, this, &ZvDevicesConCtrl::allDevsOpenConnection);
    connect(m_closeAction, &QAction::triggered, this, &ZvDevicesConCtrl::allDevsCloseConnection);
    connect(m_browseAction, &QAction::triggered, this, &ZvDevicesConCtrl::devicesBrowse);
    // retranslate() only sets texts and shortcuts, so it can be called again after a language
    // change.
    retranslate();
}

void ZvDevicesConCtrl::retranslate()
{
    m_openAction->setText(tr("Open modules connection"));
    // The shortcuts go through tr(), so a translation can rebind them.
    m_openAction->setShortcut(QKeySequence(tr("Ctrl+E")));
    m_closeAction->setText(tr("Close modules connection"));
    m_closeAction->setShortcut(QKeySequence(tr("Ctrl+Q")));
    m_browseAction->setText(tr("Browse network devices"));
    m_browseAction->setShortcut(QKeySequence(tr("Ctrl+B")));
}

void ZvDevicesConCtrl::setDevicesCtl(HLConfigDevicesCtl *devicesCtl)
{
    // Only connections from the old controller to this object are cut. Passing nullptr therefore
    // just detaches.
    if (m_devicesCtl)
        disconnect(m_devicesCtl, nullptr, this, nullptr);
    m_devicesCtl = devicesCtl;
    if (m_devicesCtl) {
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceAppend, this, &ZvDevicesConCtrl::updateDevStateList);
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceRemoved, this, &ZvDevicesConCtrl::updateDevStateList);
    }
    // This runs for a null controller too, which leaves every list empty.
    updateDevStateList();
}

void ZvDevicesConCtrl::updateDevStateList()
{
    // Without polling every module counts as disconnected.
    m_disconnected = m_devicesCtl ? m_devicesCtl->devices() : QList<HLConfigDevice *>();
    m_errors.clear();
    m_connected.clear();
    m_inProgress.clear();
    emit devConStateChanged();
}

void ZvDevicesConCtrl::setActive(bool active)
{
    // Repeated calls with the same value emit nothing.
    if (m_active == active)
        return;
    m_active = active;
    emit devConTrackActiveChanged(active);
    emit devConStateChanged();
}

void ZvDevicesConCtrl::allDevsOpenConnection()
{
    setActive(true);
}

void ZvDevicesConCtrl::allDevsCloseConnection()
{
    setActive(false);
}

void ZvDevicesConCtrl::devicesBrowse()
{
}

void ZvDevicesConCtrl::devsReadCfg(const QList<HLConfigDevice *> &devs, XwError &err)
{
    Q_UNUSED(devs)
    Q_UNUSED(err)
}

void ZvDevicesConCtrl::devsWriteCfg(const QList<HLConfigDevice *> &devs, XwError &err)
{
    Q_UNUSED(devs)
    Q_UNUSED(err)
}

void ZvDevicesConCtrl::devsReset(const QList<HLConfigDevice *> &devs, XwError &err)
{
    Q_UNUSED(devs)
    Q_UNUSED(err)
}
