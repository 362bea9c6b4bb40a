/*
 * Holds the two measurement tables in a tab widget and gives both the same configuration and
 * module selection on every change, so the hidden page is already current when it is shown. The
 * widget's focus proxy follows the page in front. The tabs are added with empty titles, and
 * retranslateUi fills them in.
 */
#include "editors/zvmeasconfigwidget.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "editors/zvmeasconfiggeneralviewwidget.h"
#include "editors/zvmeasconfigsetpointsviewwidget.h"

ZvMeasConfigWidget::ZvMeasConfigWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
    , m_tabs(new QTabWidget(this))
    , m_general(new ZvMeasConfigGeneralViewWidget)
    , m_setpoints(new ZvMeasConfigSetpointsViewWidget)
{
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_general->setObjectName(QStringLiteral("general"));
    m_setpoints->setObjectName(QStringLiteral("setpoints"));
    m_tabs->addTab(m_general, QString());
    m_tabs->addTab(m_setpoints, QString());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    // Needed here because the tabs were added without text.
    retranslateUi();
    // The focus goes to the table of the page shown.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { setFocusProxy(m_tabs->currentWidget()); });
    m_tabs->setCurrentIndex(0);
    // The first addTab made index 0 current before the connection existed, so setCurrentIndex(0)
    // emits nothing and the proxy is set by hand.
    setFocusProxy(m_general);
    // If restoring the saved page changes the current index, the connection above moves the focus
    // proxy to that page.
    persistTabs(m_tabs, QStringLiteral("PageNum"));
}

void ZvMeasConfigWidget::configHook()
{
    m_general->setConfig(config(), selection());
    m_setpoints->setConfig(config(), selection());
}

void ZvMeasConfigWidget::retranslateUi()
{
    m_tabs->setTabText(m_tabs->indexOf(m_general), tr("General"));
    m_tabs->setTabText(m_tabs->indexOf(m_setpoints), tr("Setpoints"));
}
