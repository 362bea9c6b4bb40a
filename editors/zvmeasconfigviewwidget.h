#pragma once

#include "editors/hlbaseconfigwidget.h"

class HLSideToolBarCtl;
class TableParamsView;
class ZvMeasConfigAddCtl;
class ZvMeasConfigBaseModel;

// One table of the "Measurements" tab: a view of measurement channels that
// follows the main window's module filter, with a side tool bar to add and
// remove measurements. The table is the widget's focus proxy and has a Copy
// action; its header layout is kept in the UI state.
class ZvMeasConfigViewWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    TableParamsView *view() const { return m_view; }
    ZvMeasConfigBaseModel *model() const { return m_model; }
    ZvMeasConfigAddCtl *addCtl() const { return m_addCtl; }
    HLSideToolBarCtl *sideToolBar() const { return m_toolBar; }

protected:
    explicit ZvMeasConfigViewWidget(QWidget *parent = nullptr);
    // Called by the final class's constructor, so that the header layout is
    // kept under that class's name.
    void setModel(ZvMeasConfigBaseModel *model);

    void configHook() override;
    void retranslateUi() override;

private:
    TableParamsView *m_view;
    ZvMeasConfigBaseModel *m_model = nullptr;
    ZvMeasConfigAddCtl *m_addCtl = nullptr;
    HLSideToolBarCtl *m_toolBar = nullptr;
};
