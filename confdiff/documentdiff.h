#pragma once

#include <QCoreApplication>

#include "confdiff/modulecomparison.h"

class HLConfig;
class HLConfigDevice;

// Compares two configuration documents module by module. A module of A is
// paired with the module of B that has both its instance id and its
// reference, else the same reference, else the same instance id: documents
// made apart number their modules alike, so an id alone pairs them only
// when nothing better is left.
class DocumentDiff
{
    Q_DECLARE_TR_FUNCTIONS(DocumentDiff)
public:
    // A's modules in tree order, then those only B has.
    static ModuleComparisons compare(const HLConfig &a, const HLConfig &b);
    // Name, enabled state and address of the entries, then their configurations.
    static ModuleComparison compareDevices(const HLConfigDevice &a, const HLConfigDevice &b);
};
