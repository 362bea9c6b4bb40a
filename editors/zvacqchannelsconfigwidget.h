#pragma once

#include "editors/hlbaseconfigwidget.h"

class QTabWidget;
class ZvAcqChannelsConfigGeneralViewWidget;
class ZvAcqChannelsConfigPhaseTriggerViewWidget;
class ZvAcqChannelsConfigTransducerViewWidget;

// The "Channels" tab: the acquisition channels of the configuration in
// three tables ("General", "Phase Trigger", "Transducer"), restricted to
// the module chosen in the main window's module filter. The page shown is
// kept in the UI state.
class ZvAcqChannelsConfigWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvAcqChannelsConfigWidget(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    ZvAcqChannelsConfigGeneralViewWidget *generalView() const { return m_general; }
    ZvAcqChannelsConfigPhaseTriggerViewWidget *phaseTriggerView() const { return m_phaseTrigger; }
    ZvAcqChannelsConfigTransducerViewWidget *transducerView() const { return m_transducer; }

protected:
    void configHook() override;
    void retranslateUi() override;

private:
    QTabWidget *m_tabs;
    ZvAcqChannelsConfigGeneralViewWidget *m_general;
    ZvAcqChannelsConfigPhaseTriggerViewWidget *m_phaseTrigger;
    ZvAcqChannelsConfigTransducerViewWidget *m_transducer;
};
