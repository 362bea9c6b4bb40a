/*
 * Stacks the event header above the scheme view and feeds each event the header announces into the
 * scheme's setEvent. Only the header receives the configuration and the module filter.
 */
#include "editors/zveventsconfigwidget.h"

#include <QVBoxLayout>

#include "editors/zveventconfiglogicalschemeview.h"
#include "editors/zveventsconfigheaderwidget.h"

ZvEventsConfigWidget::ZvEventsConfigWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
    , m_header(new ZvEventsConfigHeaderWidget)
    , m_scheme(new ZvEventConfigLogicalSchemeView)
{
    m_header->setObjectName(QStringLiteral("header"));
    m_scheme->setObjectName(QStringLiteral("scheme"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header);
    layout->addWidget(m_scheme, 1);
    // Ctrl+A and Ctrl+D wherever the focus is in the tab.
    addActions({m_header->addAction(), m_header->removeAction(), m_header->selectAction()});
    setFocusProxy(m_scheme);
    // Every announcement, a null event included, reaches the scheme, so it is either bound to an
    // event or cleared.
    connect(m_header, &ZvEventsConfigHeaderWidget::selectedEventChanged, m_scheme,
            &ZvEventConfigLogicalSchemeView::setEvent);
}

void ZvEventsConfigWidget::configHook()
{
    // The scheme learns its event only through the header's signal.
    m_header->setConfig(config(), selection());
}
