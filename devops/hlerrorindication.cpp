/*
 * Provides the process-wide error hub. It is a singleton created once and handed to
 * HLAppThread::adopt. Both of its slots re-emit the error signal: one passes a description
 * through, the other builds a description from text and error.
 */
#include "devops/hlerrorindication.h"

#include "devops/hlappthread.h"
#include "devops/hlbgmetatypes.h"

HLErrorIndication::HLErrorIndication()
{
    HLBgMetaTypes::registerAll();
}

HLErrorIndication *HLErrorIndication::instance()
{
    // Never deleted: workers may still report while the process ends.
    static HLErrorIndication *indication = [] {
        auto *created = new HLErrorIndication;
        HLAppThread::adopt(created);
        return created;
    }();
    return indication;
}

void HLErrorIndication::showError(QSharedPointer<const HLErrorDescription> descr)
{
    emit error(descr);
}

void HLErrorIndication::showErrorMsg(const QString &text, const XwError &err)
{
    emit error(QSharedPointer<const HLErrorDescription>::create(err, text));
}
