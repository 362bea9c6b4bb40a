/*
 * Implements the standard error tracker. Each added description is emitted first and then kept
 * only if no error is stored yet, so firstError() reports the earliest one until clearErrors()
 * resets it.
 */
#include "devops/hlerrorstdtracker.h"

#include "devops/hlbgmetatypes.h"
#include "devops/hlerrorindication.h"

HLErrorStdTracker::HLErrorStdTracker(QObject *parent, HLErrorIndication *indication)
    : QObject(parent)
{
    // With no indication given, errors are still emitted through errorOccured and kept, but
    // nothing is connected here.
    HLBgMetaTypes::registerAll();
    if (indication)
        connect(this, &HLErrorStdTracker::errorOccured, indication, &HLErrorIndication::showError, Qt::QueuedConnection);
}

void HLErrorStdTracker::addError(QSharedPointer<const HLErrorDescription> descr)
{
    if (!descr)
        return;
    // Announced before locking: no lock is held while a signal goes out.
    emit errorOccured(descr);
    QMutexLocker locker(&m_mutex);
    if (!m_first)
        m_first = descr;
}

XwError HLErrorStdTracker::firstError() const
{
    QMutexLocker locker(&m_mutex);
    // When no error is stored, a default-constructed XwError is returned.
    return m_first ? m_first->error : XwError();
}

void HLErrorStdTracker::clearErrors()
{
    QMutexLocker locker(&m_mutex);
    m_first.reset();
}
