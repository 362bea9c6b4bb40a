#pragma once

#include "editors/hlbaseconfigwidget.h"

class QGroupBox;
class QSplitter;
class TableParamsView;
class ZvDoutChannelsConfigModel;

// The "Discrete outputs" tab: the low-power and the high-power relays of
// the module chosen in the main window's module filter (of all modules
// when none is), one table each, one above the other.
class ZvDoutChannelsConfigWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvDoutChannelsConfigWidget(QWidget *parent = nullptr);

    QSplitter *splitter() const { return m_splitter; }
    TableParamsView *lowPowerView() const { return m_lpView; }
    TableParamsView *highPowerView() const { return m_hpView; }
    ZvDoutChannelsConfigModel *lowPowerModel() const { return m_lpModel; }
    ZvDoutChannelsConfigModel *highPowerModel() const { return m_hpModel; }

protected:
    void configHook() override;
    void retranslateUi() override;

private:
    QGroupBox *addTable(ZvDoutChannelsConfigModel *model, TableParamsView *view, const QString &name);

    QSplitter *m_splitter;
    ZvDoutChannelsConfigModel *m_lpModel;
    ZvDoutChannelsConfigModel *m_hpModel;
    TableParamsView *m_lpView;
    TableParamsView *m_hpView;
    QGroupBox *m_lpBox;
    QGroupBox *m_hpBox;
};
