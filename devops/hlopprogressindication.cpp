#include "devops/hlopprogressindication.h"

HLOpProgressIndication::HLOpProgressIndication() = default;

HLOpProgressIndication *HLOpProgressIndication::instance()
{
    static HLOpProgressIndication *indication = new HLOpProgressIndication;
    return indication;
}

void HLOpProgressIndication::setEnabled(bool enabled)
{
    m_enabled = enabled;
}
