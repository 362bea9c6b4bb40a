#include "devops/hlopprogressindication.h"

#include "uikit/esckeyfilter.h"

HLOpProgressIndication::HLOpProgressIndication()
    : m_escFilter(new EscKeyFilter(this))
{
}

HLOpProgressIndication *HLOpProgressIndication::instance()
{
    static HLOpProgressIndication *indication = new HLOpProgressIndication;
    return indication;
}

void HLOpProgressIndication::setEnabled(bool enabled)
{
    m_enabled = enabled;
}
