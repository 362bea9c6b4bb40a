#pragma once

#include <QList>
#include <QPointer>

#include "editors/hlbasewidget.h"
#include "editors/zvdevicefilterselection.h"
#include "hlconfig/hlconfig.h"
#include "uikit/hluistatewidgetsettings.h"

class QHeaderView;
class QSplitter;
class QTabWidget;

// Base of the configuration editors (the main window's tabs and the pieces
// they are made of): they are handed the document and the main window's
// module filter, and keep their layout (pages, splitters, table headers) in
// the user-interface state under a group named after their class.
class HLBaseConfigWidget : public HLBaseWidget
{
    Q_OBJECT
public:
    explicit HLBaseConfigWidget(QWidget *parent = nullptr);
    // Stores what persist*() registered, while the children still exist.
    ~HLBaseConfigWidget() override;

    void setConfig(HLConfig *config, ZvDeviceFilterSelection *selection);
    HLConfig *config() const { return m_config; }
    ZvDeviceFilterSelection *selection() const { return m_selection; }

    // The widget's own group of the user-interface state.
    HLUiStateWidgetSettings uiState() const;

protected:
    // Passes the document and the selection on to the parts.
    virtual void configHook() { }

    // Restored now, stored when the widget is destroyed. A header is
    // restored once its model has its columns.
    void persistHeader(QHeaderView *header, const QString &prefix);
    void persistTabs(QTabWidget *tabs, const QString &key);
    void persistSplitter(QSplitter *splitter, const QString &key);

private:
    // Taken at the first persist*() call: in the destructor the class
    // name would already be this base's.
    QString m_stateName;
    QPointer<HLConfig> m_config;
    QPointer<ZvDeviceFilterSelection> m_selection;
    QList<QPair<QPointer<QHeaderView>, QString>> m_headers;
    QList<QPair<QPointer<QTabWidget>, QString>> m_tabs;
    QList<QPair<QPointer<QSplitter>, QString>> m_splitters;
};
