#pragma once

#include "editors/hlbaseconfigwidget.h"

class QTabWidget;
class ZvMeasConfigGeneralViewWidget;
class ZvMeasConfigSetpointsViewWidget;

// The "Measurements" tab: the measurements of the configuration in two
// tables ("General" and "Setpoints"), restricted to the module chosen in
// the main window's module filter. The page shown is kept in the UI state.
class ZvMeasConfigWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvMeasConfigWidget(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    ZvMeasConfigGeneralViewWidget *generalView() const { return m_general; }
    ZvMeasConfigSetpointsViewWidget *setpointsView() const { return m_setpoints; }

protected:
    void configHook() override;
    void retranslateUi() override;

private:
    QTabWidget *m_tabs;
    ZvMeasConfigGeneralViewWidget *m_general;
    ZvMeasConfigSetpointsViewWidget *m_setpoints;
};
