#pragma once

#include "editors/hlbaseconfigwidget.h"

class TableParamsView;
class ZvAcqChannelsConfigBaseModel;

// One table of the "Channels" tab: a view of acquisition channels that
// follows the main window's module filter. The table is the widget's focus
// proxy and has a Copy action; its header layout is kept in the UI state.
class ZvAcqChannelsConfigViewWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    TableParamsView *view() const { return m_view; }
    ZvAcqChannelsConfigBaseModel *model() const { return m_model; }

protected:
    explicit ZvAcqChannelsConfigViewWidget(QWidget *parent = nullptr);
    // Called by the final class's constructor, so that the header layout is
    // kept under that class's name.
    void setModel(ZvAcqChannelsConfigBaseModel *model);

    void configHook() override;
    void retranslateUi() override;

private:
    TableParamsView *m_view;
    ZvAcqChannelsConfigBaseModel *m_model = nullptr;
};
