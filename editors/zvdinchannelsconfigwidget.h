#pragma once

#include "editors/hlbaseconfigwidget.h"

class TableParamsView;
class ZvDinChannelsConfigModel;

// The "Discrete Inputs" tab: the discrete inputs of the module chosen in
// the main window's module filter (of all modules when none is).
class ZvDinChannelsConfigWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvDinChannelsConfigWidget(QWidget *parent = nullptr);

    TableParamsView *view() const { return m_view; }
    ZvDinChannelsConfigModel *model() const { return m_model; }

protected:
    void configHook() override;
    void retranslateUi() override;

private:
    TableParamsView *m_view;
    ZvDinChannelsConfigModel *m_model;
};
