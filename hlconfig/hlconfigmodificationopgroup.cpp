/*
 * Replays a recorded group of operations as one step. A failure part-way reverses the operations
 * already handled, so the document is left as it was before the step.
 */
#include "hlconfig/hlconfigmodificationopgroup.h"

HLConfigModificationOpGroup::HLConfigModificationOpGroup(const QString &text)
    : m_text(text)
{
}

HLConfigModificationOpGroup::~HLConfigModificationOpGroup() = default;

void HLConfigModificationOpGroup::appendApplied(std::unique_ptr<HLConfigModificationOp> op)
{
    if (op)
        m_ops.push_back(std::move(op));
}

std::unique_ptr<HLConfigModificationOp> HLConfigModificationOpGroup::takeSingle()
{
    // The result is null for an empty group or a group of several, and the group then keeps its
    // operations.
    if (m_ops.size() != 1)
        return nullptr;
    std::unique_ptr<HLConfigModificationOp> op = std::move(m_ops.front());
    m_ops.clear();
    return op;
}

void HLConfigModificationOpGroup::apply(HLConfig *config, XwError &err)
{
    for (size_t i = 0; i < m_ops.size(); ++i) {
        m_ops[i]->apply(config, err);
        if (err.isError()) {
            // Leave the document as it was before the step.
            XwError back;
            // Example with three operations where the third fails: i is 2, so operations 1 then 0
            // are reverted, and errors from that rollback are added to err.
            while (i-- > 0)
                m_ops[i]->revert(config, back);
            err.add(back);
            return;
        }
    }
}

void HLConfigModificationOpGroup::revert(HLConfig *config, XwError &err)
{
    for (size_t i = m_ops.size(); i-- > 0;) {
        m_ops[i]->revert(config, err);
        if (err.isError()) {
            XwError back;
            for (size_t j = i + 1; j < m_ops.size(); ++j)
                m_ops[j]->apply(config, back);
            err.add(back);
            return;
        }
    }
}
