#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include "devops/hlfinishstate.h"
#include "devops/hlopinfo.h"
#include "devops/hlprogressstate.h"

class QEventLoop;

// Keeps the state of the one operation shown to the user and lets the main
// thread wait for an operation with its events flowing. It makes no widgets:
// a presenter (the progress dialog of the widgets library) follows its
// signals. Lives in the main thread; its slots are reached through queued
// signals from the task trackers.
//
// Waits are nested freely: each waitOp() has a token of its own, so the
// finish of an inner operation never ends an outer wait or the other way
// round. A finish that arrives while nobody waits for that id is remembered
// until a waitOp() for the id claims it or the same id starts again.
class HLOpProgressIndication : public QObject
{
    Q_OBJECT
public:
    // Created on first use, which must be on the main thread (start-up).
    static HLOpProgressIndication *instance();

    bool isEnabled() const { return m_enabled; }
    bool isBlocked() const { return m_blocked; }
    // True while an operation is shown (from its start to its finish).
    bool isBusy() const { return m_current.type != nullptr; }
    HLOpInfo currentOp() const { return m_current; }

    // Until the operation `id` has finished; its finish state goes to `*out`.
    // Processes the main thread's events meanwhile without spinning.
    bool waitOp(const QString &id, HLFinishState *out);
    // Wake-ups of the waits so far; a measure that they did not spin.
    quint64 waitWakeUps() const { return m_wakeUps; }

    // The label, value and maximum the presenter shows for `progr`: the value
    // stays below the maximum, an empty text keeps the label.
    static HLProgressState shownProgress(const HLProgressState &progr);

Q_SIGNALS:
    void opSuccessFinished(QString msg);
    // True from an operation's start until its finish.
    void stateChanged(bool progr);
    // For the presenter: show an operation, update it, hide it.
    void opShown(HLOpInfo opInfo);
    void opProgressShown(HLProgressState shown);
    void opHidden();
    void blockChanged(bool block);

public Q_SLOTS:
    void setEnabled(bool enabled);
    void blockIndication(bool block);
    void showOpStart(HLOpInfo opInfo);
    void showOpProgress(QString opid, HLProgressState progr);
    void showOpFinish(QString opid, HLFinishState state = HLFinishState());
    void onOpCancelRequest();

private:
    struct WaitToken
    {
        QString id;
        bool finished = false;
        HLFinishState state;
        QEventLoop *loop = nullptr;
    };

    HLOpProgressIndication();

    bool m_enabled = false;
    bool m_blocked = false;
    HLOpInfo m_current;
    // Innermost wait last.
    QList<WaitToken *> m_waits;
    QHash<QString, HLFinishState> m_unclaimed;
    quint64 m_wakeUps = 0;
};
