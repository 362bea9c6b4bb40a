/*
 * Lets a configuration editor register its table headers, tab widgets and splitters. Each one is
 * restored from the widget's state group when it is registered, and is written back by the
 * destructor. The group name is fixed at the first registration, so later registrations and the
 * destructor use the subclass's class name and not the base's.
 */
#include "editors/hlbaseconfigwidget.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTabWidget>

#include "editors/zvdevicefilterselection.h"
#include "hlconfig/hlconfig.h"
#include "uikit/tableheaderstate.h"

HLBaseConfigWidget::HLBaseConfigWidget(QWidget *parent)
    : HLBaseWidget(parent)
{
}

HLBaseConfigWidget::~HLBaseConfigWidget()
{
    // Only persist*() sets m_stateName, so an empty name means nothing was registered.
    if (m_stateName.isEmpty())
        return;
    HLUiStateWidgetSettings state(m_stateName);
    for (const auto &[header, prefix] : std::as_const(m_headers)) {
        // A registered child that was destroyed earlier leaves a null QPointer and is skipped.
        if (header)
            TableHeaderState::save(header, state, prefix);
    }
    for (const auto &[tabs, key] : std::as_const(m_tabs)) {
        if (tabs)
            state.setValue(key, tabs->currentIndex());
    }
    for (const auto &[splitter, key] : std::as_const(m_splitters)) {
        if (splitter)
            state.setValue(key, splitter->saveState());
    }
}

void HLBaseConfigWidget::setConfig(HLConfig *config, ZvDeviceFilterSelection *selection)
{
    m_config = config;
    m_selection = selection;
    configHook();
}

HLUiStateWidgetSettings HLBaseConfigWidget::uiState() const
{
    return HLUiStateWidgetSettings(m_stateName.isEmpty() ? QString::fromLatin1(metaObject()->className()) : m_stateName);
}

void HLBaseConfigWidget::persistHeader(QHeaderView *header, const QString &prefix)
{
    // uiState() returns m_stateName once it is set, so storing the name first keeps the group the
    // same from here on.
    m_stateName = uiState().name();
    HLUiStateWidgetSettings state = uiState();
    TableHeaderState::restore(header, state, prefix);
    m_headers.append({header, prefix});
}

void HLBaseConfigWidget::persistTabs(QTabWidget *tabs, const QString &key)
{
    m_stateName = uiState().name();
    bool ok = false;
    const int page = uiState().value(key, 0).toInt(&ok);
    // A stored page that is not a number, or is out of range (e.g. 5 with three tabs), falls back
    // to the first page.
    tabs->setCurrentIndex(ok && page >= 0 && page < tabs->count() ? page : 0);
    m_tabs.append({tabs, key});
}

void HLBaseConfigWidget::persistSplitter(QSplitter *splitter, const QString &key)
{
    m_stateName = uiState().name();
    const QByteArray state = uiState().value(key).toByteArray();
    if (!state.isEmpty())
        splitter->restoreState(state);
    m_splitters.append({splitter, key});
}
