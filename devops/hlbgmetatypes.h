#pragma once

// Registers the value types that travel through queued signals between the
// GUI and the workers under the names receivers look them up by.
class HLBgMetaTypes
{
public:
    // Idempotent and thread-safe; every class that queues these calls it.
    static void registerAll();
};
