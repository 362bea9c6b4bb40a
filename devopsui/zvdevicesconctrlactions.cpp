/*
 * Provides the Open, Close and Browse actions for a connection controller and keeps their enabled
 * state in step with it. Triggers go straight to the controller's slots. The controller's
 * actionsStateChanged signal makes this object re-query canOpen(), canClose() and canBrowse(), and
 * its operationSucceeded signal raises an information box over the current main window. The
 * constructor sets the texts and then enables the actions once from the controller's current
 * state, so they are right before any signal arrives.
 */
#include "devopsui/zvdevicesconctrlactions.h"

#include <QAction>
#include <QIcon>
#include <QMessageBox>

#include "devops/zvdevicesconctrl.h"
#include "uikit/hlmainwindowtracker.h"

static void initResources()
{
    // The icons of the actions are compiled into this static library.
    Q_INIT_RESOURCE(devopsui);
}

ZvDevicesConCtrlActions::ZvDevicesConCtrlActions(ZvDevicesConCtrl *ctrl, QObject *parent)
    : QObject((initResources(), parent))
    , m_ctrl(ctrl)
    , m_openAction(new QAction(QIcon(QStringLiteral(":/icons/connect.png")), QString(), this))
    , m_closeAction(new QAction(QIcon(QStringLiteral(":/icons/disconnect.png")), QString(), this))
    , m_browseAction(new QAction(QIcon(QStringLiteral(":/icons/netbrowse.png")), QString(), this))
{
    m_openAction->setObjectName(QStringLiteral("actionDevsOpenConnection"));
    m_closeAction->setObjectName(QStringLiteral("actionDevsCloseConnection"));
    m_browseAction->setObjectName(QStringLiteral("actionDevicesBrowse"));
    // The actions are owned by this object but act on ctrl. ctrl must not be null, because
    // updateActionsState() calls it directly at the end of construction.
    connect(m_openAction, &QAction::triggered, ctrl, &ZvDevicesConCtrl::allDevsOpenConnection);
    connect(m_closeAction, &QAction::triggered, ctrl, &ZvDevicesConCtrl::allDevsCloseConnection);
    connect(m_browseAction, &QAction::triggered, ctrl, &ZvDevicesConCtrl::devicesBrowse);
    connect(ctrl, &ZvDevicesConCtrl::actionsStateChanged, this, &ZvDevicesConCtrlActions::updateActionsState);
    connect(ctrl, &ZvDevicesConCtrl::operationSucceeded, this, &ZvDevicesConCtrlActions::showSuccess);
    retranslate();
    updateActionsState();
}

void ZvDevicesConCtrlActions::retranslate()
{
    m_openAction->setText(tr("Open modules connection"));
    m_openAction->setShortcut(QKeySequence(tr("Ctrl+E")));
    m_closeAction->setText(tr("Close modules connection"));
    m_closeAction->setShortcut(QKeySequence(tr("Ctrl+Q")));
    m_browseAction->setText(tr("Browse network devices"));
    m_browseAction->setShortcut(QKeySequence(tr("Ctrl+B")));
}

void ZvDevicesConCtrlActions::updateActionsState()
{
    // Each action's enabled state comes from the controller alone; nothing here caches it.
    m_openAction->setEnabled(m_ctrl->canOpen());
    m_closeAction->setEnabled(m_ctrl->canClose());
    m_browseAction->setEnabled(m_ctrl->canBrowse());
}

void ZvDevicesConCtrlActions::showSuccess(const QString &title, const QString &message)
{
    // The box is modal and returns when the user closes it.
    QMessageBox::information(HLMainWindowTracker::instance()->current(), title, message);
}
