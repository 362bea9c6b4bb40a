/*
 * Puts a content widget and a vertical, icon-only tool bar in a row box, and places the box where
 * the content was in the host's layout. Actions added go both on the tool bar and on the host.
 */
#include "editors/hlsidetoolbarctl.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLayout>
#include <QToolBar>
#include <QWidget>

// The controller is a child of the host. The tool bar has no parent until the row layout reparents
// it into the box.
HLSideToolBarCtl::HLSideToolBarCtl(QWidget *host, QWidget *content)
    : QObject(host)
    , m_host(host)
    , m_toolBar(new QToolBar)
{
    m_toolBar->setObjectName(QStringLiteral("sideToolBar"));
    m_toolBar->setOrientation(Qt::Vertical);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("sideToolBarBox"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    if (QLayout *layout = host->layout()) {
        // replaceWidget returns the layout item that held content, which is deleted here. Content
        // is then moved into the box's row.
        delete layout->replaceWidget(content, box);
    }
    row->addWidget(content);
    row->addWidget(m_toolBar);
}

void HLSideToolBarCtl::addAction(QAction *action)
{
    // The shortcut then fires only while the focus is in the widget holding the action or its
    // children; the action is added to the host next.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_toolBar->addAction(action);
    // m_host is a QPointer and is null once the host is gone.
    if (m_host)
        m_host->addAction(action);
}
