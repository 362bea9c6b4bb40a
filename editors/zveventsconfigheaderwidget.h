#pragma once

#include <QPointer>
#include <QTimer>

#include "editors/hlbaseconfigwidget.h"
#include "hlconfig/hlconfigchannelzvevent.h"

class QAction;
class QComboBox;
class QLabel;
class QToolButton;
class ZvEventsConfigHeaderModel;

// The top row of the Events tab: the event being edited, chosen among the
// events of the module of the main window's module filter, and the
// commands to add an event to a module, remove the current one (asking
// first, and clearing the relays' references to it) and look an event up
// in the "Event Selection" dialog. The event box keeps its event when the
// module is reloaded (an undo brings the event back as a new object).
class ZvEventsConfigHeaderWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvEventsConfigHeaderWidget(QWidget *parent = nullptr);

    QComboBox *eventBox() const { return m_box; }
    ZvEventsConfigHeaderModel *model() const { return m_model; }
    QAction *addAction() const { return m_addAction; }
    QAction *removeAction() const { return m_removeAction; }
    QAction *selectAction() const { return m_selectAction; }

    HLConfigChannelZvEvent *currentEvent() const;
    // Makes `event` current as if the person had chosen it.
    void setCurrentEvent(HLConfigChannelZvEvent *event);

Q_SIGNALS:
    void selectedEventChanged(HLConfigChannelZvEvent *evt);

public Q_SLOTS:
    void addEvent();
    void removeCurEvent();
    void selectEvent();
    void updateUiState();
    void onSelectonChanged(int row);
    void onRowInserted(const QModelIndex &parent, int first, int last);

protected:
    void configHook() override;
    void retranslateUi() override;

private:
    // The event wanted in the box: its module and number, which survive a
    // reload of the module.
    struct Wanted
    {
        QPointer<HLConfigDevice> device;
        int number = -1;
    };
    void want(HLConfigChannelZvEvent *event);
    int wantedRow() const;
    // Brings the wanted event back into the box after the rows changed.
    // While it may still come (a module being reloaded) the box waits for
    // it until control returns to the event loop, unless `final`.
    void restoreWanted(bool final);
    bool wantedCanReturn() const;
    void emitIfChanged();
    void setRow(int row);
    QWidget *dialogParent() const;

    QLabel *m_label;
    QComboBox *m_box;
    ZvEventsConfigHeaderModel *m_model;
    QAction *m_addAction;
    QAction *m_removeAction;
    QAction *m_selectAction;
    QList<QToolButton *> m_buttons;
    Wanted m_wanted;
    QPointer<HLConfigChannelZvEvent> m_emitted;
    bool m_emittedOnce = false;
    // Set while the rows change, when the box moves its current row on its own.
    bool m_rowsChanging = false;
    QTimer m_settleTimer;
};
