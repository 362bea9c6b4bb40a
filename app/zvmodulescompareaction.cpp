/*
 * Creates the Compare with Modules action, keeps it disabled while the connection controller
 * reports busy, and opens the modal comparison dialog when triggered. Language changes of the
 * watched window retranslate its text, tool tip and shortcut.
 */
#include "app/zvmodulescompareaction.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QWidget>

#include "app/zvmodulescomparedialog.h"
#include "devops/zvdevicesconctrl.h"
#include "uikit/tableparamsview.h"

ZvModulesCompareAction::ZvModulesCompareAction(ZvDevicesConCtrl *conCtrl, HLConfig *config, QWidget *window)
    : QObject(window)
    , m_conCtrl(conCtrl)
    , m_config(config)
    , m_window(window)
    , m_action(new QAction(window))
{
    m_action->setObjectName(QStringLiteral("actionCompareWithModules"));
    connect(m_action, &QAction::triggered, this, &ZvModulesCompareAction::openDialog);
    // The action follows each busy change of the controller; its state before the first change is
    // QAction's default.
    connect(m_conCtrl, &ZvDevicesConCtrl::busyChanged, m_action, [this](bool busy) { m_action->setEnabled(!busy); });
    // Its shortcut works wherever the window has focus, not only via the menu.
    window->addAction(m_action);
    window->installEventFilter(this);
    retranslate();
}

void ZvModulesCompareAction::retranslate()
{
    m_action->setText(tr("Compare with Modules..."));
    m_action->setToolTip(tr("Read the connected modules and show how they differ from the document"));
    // The key sequence is passed through tr, so a translation can give a different key.
    m_action->setShortcut(QKeySequence(tr("Ctrl+Shift+D")));
}

bool ZvModulesCompareAction::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void ZvModulesCompareAction::openDialog()
{
    // Checked again here, because the action can be triggered directly as well as from the menu.
    if (m_conCtrl->isBusy())
        return;
    // What is typed into an open cell is part of the document compared.
    TableParamsView::commitOpenEditors(m_window);
    ZvModulesCompareDialog dialog(m_conCtrl, m_config, m_window);
    // exec blocks until the dialog closes; the dialog lives on the stack and is destroyed on
    // return.
    dialog.exec();
}
