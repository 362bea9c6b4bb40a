/*
 * Keeps the undo history as a vector of owned operations, with m_current counting the applied
 * ones: entries below it can be undone and the rest redone. execute applies an operation, then
 * collects it in the open group or records it. record drops the redo tail, merges quick repeats
 * and trims the oldest entries. m_saved is the position of the last save, or -1 once it cannot be
 * reached, and retranslate compares it with m_current to report modification.
 */
#include "hlconfig/hlconfigmodificationtracker.h"


#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigmodificationop.h"
#include "hlconfig/hlconfigmodificationopgroup.h"

HLConfigModificationTracker::HLConfigModificationTracker(QObject *parent)
    : QObject(parent)
{
}

HLConfigModificationTracker::~HLConfigModificationTracker() = default;

HLConfigModificationTracker *HLConfigModificationTracker::instance()
{
    // Created on first use and never deleted, so it lives for the whole process.
    static HLConfigModificationTracker *tracker = new HLConfigModificationTracker;
    return tracker;
}

void HLConfigModificationTracker::attach(HLConfig *config)
{
    clear();
    m_config = config;
}

void HLConfigModificationTracker::beginGroup(const QString &text)
{
    // Only the outermost begin makes a group; inner ones only raise the depth, so their text is
    // ignored.
    if (m_groupDepth++ == 0)
        m_group = std::make_unique<HLConfigModificationOpGroup>(text);
}

void HLConfigModificationTracker::endGroup()
{
    if (m_groupDepth == 0 || --m_groupDepth > 0)
        return;
    std::unique_ptr<HLConfigModificationOpGroup> group = std::move(m_group);
    if (group->isEmpty())
        return;
    // A group of one is that operation, with its own name.
    std::unique_ptr<HLConfigModificationOp> single = group->takeSingle();
    record(single ? std::move(single) : std::unique_ptr<HLConfigModificationOp>(std::move(group)));
}

bool HLConfigModificationTracker::execute(HLConfigModificationOp *rawOp)
{
    std::unique_ptr<HLConfigModificationOp> op(rawOp);
    if (!op || !op->isValid() || !m_config)
        return false;
    XwError err;
    op->redoStep(m_config, true, err);
    if (err.isError()) {
        const QString text = op->text();
        Q_EMIT operationFailed(text.isEmpty() ? tr("Cannot execute operation")
                                              : tr("Cannot execute operation '%1'").arg(text),
                               err);
        return false;
    }
    if (m_group) {
        m_group->appendApplied(std::move(op));
        return true;
    }
    record(std::move(op));
    return true;
}

void HLConfigModificationTracker::record(std::unique_ptr<HLConfigModificationOp> op)
{

    // A new step discards everything that could have been redone; if the saved position was among
    // those entries it is lost, so m_saved becomes -1.
    m_ops.erase(m_ops.begin() + m_current, m_ops.end());
    if (m_current < m_saved)
        m_saved = -1;

    // Merges only with the entry just below, within the operation's window since the last record,
    // and only if it accepts; mergeWith is evaluated last, so it runs only when everything else
    // holds.
    const bool merge = m_current >= 1 && op->mergeWindowMs() >= 0 && m_mergeTimer.isValid()
        && m_mergeTimer.elapsed() < op->mergeWindowMs() && op->canMergeWith(m_ops.back().get())
        && op->mergeWith(m_ops.back().get());
    if (!merge) {
        ++m_current;
        // Example with m_maxOps 3 and m_current now 4: drop is 1, the oldest entry goes, m_current
        // becomes 3, and a saved position of 0 becomes -1.
        if (m_maxOps > 0 && m_current > m_maxOps) {
            const int drop = m_current - m_maxOps;
            m_ops.erase(m_ops.begin(), m_ops.begin() + drop);
            m_current -= drop;
            // A saved position that fell off the history cannot be reached.
            m_saved = m_saved >= drop ? m_saved - drop : -1;
        }
        m_ops.push_back(std::move(op));
    } else {
        // The merged operation replaces the previous entry; if the merge leaves it invalid, the
        // step is removed altogether.
        m_ops.pop_back();
        if (op->isValid())
            m_ops.push_back(std::move(op));
        else
            --m_current;
    }
    m_mergeTimer.start();
    retranslate();
}

bool HLConfigModificationTracker::undoStep(bool uiUpdate)
{
    if (m_current <= 0 || !m_config)
        return false;
    // An edit after an undo or redo is a step of its own, however quick.
    m_mergeTimer.invalidate();
    // m_current is lowered first so that it indexes the operation to undo; on failure it is raised
    // back, so the position stays where it was.
    HLConfigModificationOp *op = m_ops[size_t(--m_current)].get();
    XwError err;
    op->undoStep(m_config, uiUpdate && m_uiUpdates, err);
    if (err.isError()) {
        ++m_current;
        Q_EMIT operationFailed(tr("Cannot undo operation '%1'").arg(op->text()), err);
        return false;
    }
    return true;
}

bool HLConfigModificationTracker::redoStep(bool uiUpdate)
{
    if (m_current >= count() || !m_config)
        return false;
    m_mergeTimer.invalidate();
    HLConfigModificationOp *op = m_ops[size_t(m_current++)].get();
    XwError err;
    op->redoStep(m_config, uiUpdate && m_uiUpdates, err);
    if (err.isError()) {
        --m_current;
        Q_EMIT operationFailed(tr("Cannot redo operation '%1'").arg(op->text()), err);
        return false;
    }
    return true;
}

bool HLConfigModificationTracker::undo()
{
    const bool ok = undoStep(true);
    retranslate();
    return ok;
}

bool HLConfigModificationTracker::redo()
{
    const bool ok = redoStep(true);
    retranslate();
    return ok;
}

bool HLConfigModificationTracker::restore()
{
    bool ok = m_saved >= 0;
    // Steps one at a time towards m_saved, running the UI hook only on the last step, and stops at
    // the first failure.
    while (ok && m_saved > m_current)
        ok = redoStep(m_saved == m_current + 1);
    while (ok && m_saved >= 0 && m_saved < m_current)
        ok = undoStep(m_saved == m_current - 1);
    retranslate();
    return ok;
}

void HLConfigModificationTracker::clear()
{
    m_ops.clear();
    // An open group keeps collecting, but nothing of the old document.
    if (m_group)
        m_group = std::make_unique<HLConfigModificationOpGroup>(m_group->text());
    m_config = nullptr;
    m_saved = m_current = 0;
    retranslate();
}

void HLConfigModificationTracker::saveDone()
{
    m_saved = m_current;
    retranslate();
}

QString HLConfigModificationTracker::undoText() const
{
    return canUndo() ? tr("Undo") + QStringLiteral(": ") + m_ops[size_t(m_current - 1)]->text() : tr("Undo");
}

QString HLConfigModificationTracker::redoText() const
{
    return canRedo() ? tr("Redo") + QStringLiteral(": ") + m_ops[size_t(m_current)]->text() : tr("Redo");
}

QString HLConfigModificationTracker::restoreText() const
{
    return tr("Restore last saved configuration");
}

void HLConfigModificationTracker::retranslate()
{
    Q_EMIT actionsStateChanged();
    // modifyStateChanged fires only when the flag flips, while actionsStateChanged fires on every
    // call.
    const bool modified = m_saved != m_current;
    if (modified != m_modified) {
        m_modified = modified;
        Q_EMIT modifyStateChanged(modified);
    }
}
