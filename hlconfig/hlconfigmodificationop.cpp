/*
 * Default behaviour of an undoable operation: redoStep and undoStep frame apply and revert with
 * before and after hooks, and the after hooks call updateUi only when asked.
 */
#include "hlconfig/hlconfigmodificationop.h"

HLConfigModificationOp::~HLConfigModificationOp() = default;

bool HLConfigModificationOp::canMergeWith(const HLConfigModificationOp *previous) const
{
    // Both keys must be equal and non-empty, so operations that never set a key are never merged.
    return previous && isMergeable() && !mergeKey().isEmpty() && mergeKey() == previous->mergeKey();
}

bool HLConfigModificationOp::mergeWith(const HLConfigModificationOp *previous)
{
    Q_UNUSED(previous);
    return false;
}

void HLConfigModificationOp::redoStep(HLConfig *config, bool uiUpdate, XwError &err)
{
    beforeRedo(config);
    // The after hook runs even when apply reported an error in err.
    apply(config, err);
    afterRedo(config, uiUpdate);
}

void HLConfigModificationOp::undoStep(HLConfig *config, bool uiUpdate, XwError &err)
{
    beforeUndo(config);
    revert(config, err);
    afterUndo(config, uiUpdate);
}

void HLConfigModificationOp::afterRedo(HLConfig *config, bool uiUpdate)
{
    if (uiUpdate)
        updateUi(config);
}

void HLConfigModificationOp::afterUndo(HLConfig *config, bool uiUpdate)
{
    if (uiUpdate)
        updateUi(config);
}
