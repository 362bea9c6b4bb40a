/*
 * Drives the one operation shown to the user and the waits for operations. showOpStart makes an
 * operation current only when none is current, indication is enabled and the operation has a type.
 * Every finish is first given to the wait tokens with its id, or else kept in m_unclaimed, so a
 * waitOp that starts after the finish returns at once. Each waitOp runs its own event loop, which
 * the finish quits or a 100 ms timer check ends.
 */
#include "devops/hlopprogressindication.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include "devops/hlappthread.h"
#include "devops/hlbgmetatypes.h"
#include "devops/hlcanceltrigger.h"
#include "devops/hlerrorindication.h"
#include "devops/hloptypedescription.h"

Q_LOGGING_CATEGORY(lcOpProgress, "hl.opprogress", QtWarningMsg)

HLOpProgressIndication::HLOpProgressIndication()
{
    HLBgMetaTypes::registerAll();
}

HLOpProgressIndication *HLOpProgressIndication::instance()
{
    // Never deleted: trackers may still report while the process ends.
    static HLOpProgressIndication *indication = [] {
        auto *created = new HLOpProgressIndication;
        HLAppThread::adopt(created);
        return created;
    }();
    return indication;
}

void HLOpProgressIndication::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

void HLOpProgressIndication::blockIndication(bool block)
{
    if (m_blocked == block)
        return;
    m_blocked = block;
    emit blockChanged(block);
}

HLProgressState HLOpProgressIndication::shownProgress(const HLProgressState &progr)
{
    // For example, done 100 of total 100 is shown as 99, and so is done 150.
    HLProgressState shown = progr;
    // The dialog would close itself at its maximum; only the finish does that.
    if (shown.done >= shown.total)
        shown.done = shown.total - 1;
    return shown;
}

void HLOpProgressIndication::showOpStart(HLOpInfo opInfo)
{
    qCDebug(lcOpProgress) << "op start" << opInfo.id;
    // A result left from an earlier run of the same operation is stale now.
    m_unclaimed.remove(opInfo.id);
    // A start that arrives while another operation is shown is dropped, not queued; its progress
    // and finish then fail the id checks below.
    if (m_current.type || !m_enabled || !opInfo.type)
        return;
    m_current = opInfo;
    emit opShown(opInfo);
    emit stateChanged(true);
}

void HLOpProgressIndication::showOpProgress(QString opid, HLProgressState progr)
{
    if (!m_current.type || opid != m_current.id)
        return;
    emit opProgressShown(shownProgress(progr));
}

void HLOpProgressIndication::showOpFinish(QString opid, HLFinishState state)
{
    qCDebug(lcOpProgress) << "op finish" << opid;
    bool claimed = false;
    // Every unfinished token with this id is served, so two waits on one id both end; skipping
    // finished tokens keeps a repeated finish from overwriting the first state.
    for (WaitToken *token : std::as_const(m_waits)) {
        if (token->id != opid || token->finished)
            continue;
        token->finished = true;
        token->state = state;
        // Only this token's loop; an outer one stays in its wait.
        if (token->loop)
            token->loop->quit();
        claimed = true;
    }
    if (!claimed)
        m_unclaimed.insert(opid, state);

    if (!m_current.type || opid != m_current.id)
        return;
    const HLOpTypeDescription *type = m_current.type;
    emit opHidden();
    if (state.error.isSuccess()) {
        if (type->showSuccessMessage())
            emit opSuccessFinished(QStringLiteral("%1:%2").arg(type->name(), tr("Operation finished successfully")));
    } else if (type->showErrorMessage()) {
        HLErrorIndication::instance()->showErrorMsg(
            QStringLiteral("%1: %2").arg(type->name(), tr("Operation finished with error")), state.error);
    }
    // Cleared last, so isBusy() is still true while opHidden and the messages go out.
    m_current = HLOpInfo();
    emit stateChanged(false);
}

void HLOpProgressIndication::onOpCancelRequest()
{
    if (m_current.cancelTrigger)
        m_current.cancelTrigger->cancel();
}

bool HLOpProgressIndication::waitOp(const QString &id, HLFinishState *out)
{
    // m_waits and m_unclaimed carry no lock, so every wait and every finish must run in this
    // object's thread.
    Q_ASSERT(QThread::currentThread() == thread());
    if (out)
        *out = HLFinishState();
    qCDebug(lcOpProgress) << "op start wait" << id;

    WaitToken token;
    token.id = id;
    // A finish that came before the wait is claimed here, and the event loop is skipped.
    const auto early = m_unclaimed.constFind(id);
    if (early != m_unclaimed.cend()) {
        token.finished = true;
        token.state = *early;
        m_unclaimed.erase(early);
    }
    if (!token.finished) {
        QEventLoop loop;
        token.loop = &loop;
        // Housekeeping only: the finish quits the loop itself.
        QTimer tick;
        tick.setInterval(100);
        // A second way out: each tick counts a wake-up and quits the loop if the token has
        // finished.
        connect(&tick, &QTimer::timeout, &loop, [&] {
            ++m_wakeUps;
            if (token.finished)
                loop.quit();
        });
        m_waits.append(&token);
        tick.start();
        // exec() is entered again after any return that did not finish this token.
        while (!token.finished) {
            loop.exec();
            ++m_wakeUps;
        }
        // Removed before the token and the loop leave scope, because showOpFinish dereferences the
        // pointers held in m_waits.
        m_waits.removeOne(&token);
    }
    if (out)
        *out = token.state;
    return true;
}
