#pragma once

#include <memory>
#include <vector>

#include "hlconfig/hlconfigmodificationop.h"

// Several operations that one command made, undone and redone as one step:
// redone in the order they were made, undone in the reverse order, so each
// finds the document as it found it the first time.
class HLConfigModificationOpGroup : public HLConfigModificationOp
{
public:
    explicit HLConfigModificationOpGroup(const QString &text);
    ~HLConfigModificationOpGroup() override;

    // An operation already applied to the document.
    void appendApplied(std::unique_ptr<HLConfigModificationOp> op);
    bool isEmpty() const { return m_ops.empty(); }
    // Hands over the single operation of a group of one.
    std::unique_ptr<HLConfigModificationOp> takeSingle();

    QString text() const override { return m_text; }
    void apply(HLConfig *config, XwError &err) override;
    void revert(HLConfig *config, XwError &err) override;

private:
    QString m_text;
    // Applied as they were appended: the group is recorded, never executed,
    // so every apply is a redo.
    std::vector<std::unique_ptr<HLConfigModificationOp>> m_ops;
};
