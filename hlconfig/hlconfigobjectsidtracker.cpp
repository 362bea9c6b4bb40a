/*
 * Builds the id-register module around a tracker named global_cfg.
 */
#include "hlconfig/hlconfigobjectsidtracker.h"

HLConfigObjectsIDTracker::HLConfigObjectsIDTracker(HLConfig *config, QObject *parent)
    : HLConfigModuleObject(config, parent)
    , m_tracker(QStringLiteral("global_cfg"))
{
}
