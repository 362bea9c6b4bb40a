#pragma once

#include "confdiff/modulecomparison.h"

// The answer of the comparing commands: {"modules": [...]} on stdout, then
// exit 1 with the first failing module's error line when a module could not
// be compared, else 3 when something differs, else 0.
namespace ZvctlDiffReport {
int report(const ModuleComparisons &comparisons);
}
