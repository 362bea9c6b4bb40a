/*
 * Decides whether a firmware file's self-description fits a module's needs by pairing devices and
 * intersecting the type and auxiliary name lists.
 */
#include "firmware/firmwarerequirement.h"

#include <algorithm>

// An empty variant, or a negative revision or bound on either side, matches anything; e.g. minRev
// 3 and maxRev 5 reject rev 6 but accept rev -1.
static bool deviceFits(const FirmwareInfo::Device &f, const FirmwareRequirement::Device &r)
{
    if (f.name != r.name)
        return false;
    if (!f.variant.isEmpty() && !r.variant.isEmpty() && f.variant != r.variant)
        return false;
    if (f.minRev >= 0 && r.rev >= 0 && r.rev < f.minRev)
        return false;
    if (f.maxRev >= 0 && r.rev >= 0 && r.rev > f.maxRev)
        return false;
    return true;
}

static bool anyIn(const QStringList &wanted, const QStringList &offered)
{
    return wanted.isEmpty()
           || std::any_of(wanted.begin(), wanted.end(), [&](const QString &n) { return offered.contains(n); });
}

bool matchesRequirement(const FirmwareInfo &info, const FirmwareRequirement &req)
{
    // With no required devices any_of answers false, so such a requirement never matches.
    const bool deviceMatch = std::any_of(req.devices.begin(), req.devices.end(), [&](const auto &r) {
        return std::any_of(info.devices.begin(), info.devices.end(),
                           [&](const auto &f) { return deviceFits(f, r); });
    });
    return deviceMatch && anyIn(req.fwTypes, info.fwTypes) && anyIn(req.auxNames, info.auxNames);
}
