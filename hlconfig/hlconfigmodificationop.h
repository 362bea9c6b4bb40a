#pragma once

#include <QString>

#include "xwmeas/xwerror.h"

class HLConfig;

// One undoable change of the document, executed by the modification tracker.
class HLConfigModificationOp
{
public:
    virtual ~HLConfigModificationOp();

    virtual QString mergeKey() const { return QString(); }
    virtual QString text() const = 0;
    virtual bool isValid() const { return true; }
    virtual int mergeWindowMs() const { return 500; }
    virtual bool isMergeable() const { return false; }
    virtual bool canMergeWith(const HLConfigModificationOp *previous) const;
    // Takes over the previous op's state; false means not merged.
    virtual bool mergeWith(const HLConfigModificationOp *previous);

    virtual void apply(HLConfig *config, XwError &err) = 0;
    virtual void revert(HLConfig *config, XwError &err) = 0;

    // The step frames of redo and undo; the after-steps run the UI hook when asked.
    void redoStep(HLConfig *config, bool uiUpdate, XwError &err);
    void undoStep(HLConfig *config, bool uiUpdate, XwError &err);

protected:
    virtual void beforeRedo(HLConfig *) { }
    virtual void afterRedo(HLConfig *config, bool uiUpdate);
    virtual void beforeUndo(HLConfig *) { }
    virtual void afterUndo(HLConfig *config, bool uiUpdate);
    virtual void updateUi(HLConfig *) { }
};
