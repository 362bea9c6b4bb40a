#pragma once

#include <QObject>

class HLConfig;
class QAction;
class QWidget;
class ZvDevicesConCtrl;

// The main window's "Compare with Modules..." (Connection menu, Ctrl+Shift+D):
// offered while no operation runs; opens the comparison dialog.
class ZvModulesCompareAction : public QObject
{
    Q_OBJECT
public:
    // `window` owns this object and is the dialog's parent; its language
    // changes retranslate the action.
    ZvModulesCompareAction(ZvDevicesConCtrl *conCtrl, HLConfig *config, QWidget *window);

    QAction *action() const { return m_action; }

public Q_SLOTS:
    void openDialog();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();

    ZvDevicesConCtrl *m_conCtrl;
    HLConfig *m_config;
    QWidget *m_window;
    QAction *m_action;
};
