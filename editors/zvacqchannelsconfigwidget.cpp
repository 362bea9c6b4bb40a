/*
 * Puts the three channel tables on pages of a tab widget. The configuration and selection this
 * widget receives are handed on to each page in configHook(). Tab titles are set in
 * retranslateUi(), and the keyboard focus is routed to the table on the page shown.
 */
#include "editors/zvacqchannelsconfigwidget.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "editors/zvacqchannelsconfiggeneralviewwidget.h"
#include "editors/zvacqchannelsconfigphasetriggerviewwidget.h"
#include "editors/zvacqchannelsconfigtransducerviewwidget.h"

ZvAcqChannelsConfigWidget::ZvAcqChannelsConfigWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
    , m_tabs(new QTabWidget(this))
    , m_general(new ZvAcqChannelsConfigGeneralViewWidget)
    , m_phaseTrigger(new ZvAcqChannelsConfigPhaseTriggerViewWidget)
    , m_transducer(new ZvAcqChannelsConfigTransducerViewWidget)
{
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_general->setObjectName(QStringLiteral("general"));
    m_phaseTrigger->setObjectName(QStringLiteral("phaseTrigger"));
    m_transducer->setObjectName(QStringLiteral("transducer"));
    // Titles start empty; the retranslateUi() call below fills them in the current language.
    m_tabs->addTab(m_general, QString());
    m_tabs->addTab(m_phaseTrigger, QString());
    m_tabs->addTab(m_transducer, QString());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    retranslateUi();
    // The focus goes to the table of the page shown.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { setFocusProxy(m_tabs->currentWidget()); });
    // The first addTab() already made page 0 current before the connect, so this call emits no
    // currentChanged. That is why the focus proxy is set by hand on the next line.
    m_tabs->setCurrentIndex(0);
    setFocusProxy(m_general);
    // If this changes the page, the lambda connected above moves the focus proxy to the new page's
    // table.
    persistTabs(m_tabs, QStringLiteral("PageNum"));
}

void ZvAcqChannelsConfigWidget::configHook()
{
    // All three tables get the same configuration and selection.
    m_general->setConfig(config(), selection());
    m_phaseTrigger->setConfig(config(), selection());
    m_transducer->setConfig(config(), selection());
}

void ZvAcqChannelsConfigWidget::retranslateUi()
{
    m_tabs->setTabText(m_tabs->indexOf(m_general), tr("General"));
    m_tabs->setTabText(m_tabs->indexOf(m_phaseTrigger), tr("Phase Trigger"));
    m_tabs->setTabText(m_tabs->indexOf(m_transducer), tr("Transducer"));
}
