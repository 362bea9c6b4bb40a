#pragma once

// The module status block (input registers 1024-1141); only the live bit,
// which the running firmware keeps toggling, means anything.
class ZvModuleStatus
{
public:
    bool liveBit = false;
};
