/*
 * Prints the comparison summary for the comparing commands and derives their exit code from it.
 */
#include "tools/zvctl/zvctldiffreport.h"

#include "tools/zvctl/zvctlcommand.h"

namespace ZvctlDiffReport {

int report(const ModuleComparisons &comparisons)
{
    // A failed stdout write returns its code before any module error is checked.
    if (const int printed = ZvctlCommand::printJson(ModuleComparisonSummary::toJson(comparisons)); printed != 0)
        return printed;
    for (const ModuleComparison &comparison : comparisons) {
        if (comparison.status == ModuleComparison::Error)
            return ZvctlCommand::fail(comparison.error);
    }
    return ModuleComparisonSummary::allSame(comparisons) ? ZvctlCommand::Success : ZvctlCommand::Differs;
}

} // namespace ZvctlDiffReport
