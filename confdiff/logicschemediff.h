#pragma once

#include <QCoreApplication>
#include <QString>

class ConfDiffRecorder;

namespace XwMeas {
class ZvConfig;
class ZvLogicElementConfig;
class ZvLogicScheme;
}

// Compares the logic schemes of one event on both sides and tells how they
// differ in words: the place in the tree ("OR, input 2"), and an element
// added, removed or replaced (written as a formula of the editors' element
// names), or a measurement condition's condition or measurement changed.
// Element ids are not compared: they are bookkeeping, not meaning.
class LogicSchemeDiff
{
    Q_DECLARE_TR_FUNCTIONS(LogicSchemeDiff)
public:
    LogicSchemeDiff(ConfDiffRecorder &recorder, const XwMeas::ZvConfig *configA, const XwMeas::ZvConfig *configB);

    void compare(const XwMeas::ZvLogicScheme *a, const XwMeas::ZvLogicScheme *b);

    // "AND(Alert: Channel 1 › Velocity, NOT(—))"; empty for no element.
    static QString formula(const XwMeas::ZvLogicElementConfig *element, const XwMeas::ZvConfig *config);

private:
    // The same element kinds on both sides are compared item by item; any
    // other pair is one difference. `place` is empty for the base element.
    void element(const XwMeas::ZvLogicElementConfig *a, const XwMeas::ZvLogicElementConfig *b, const QString &place);
    // Two subtrees mean the same (references compared by their targets).
    bool same(const XwMeas::ZvLogicElementConfig *a, const XwMeas::ZvLogicElementConfig *b) const;

    ConfDiffRecorder &m_recorder;
    const XwMeas::ZvConfig *m_configA;
    const XwMeas::ZvConfig *m_configB;
};
