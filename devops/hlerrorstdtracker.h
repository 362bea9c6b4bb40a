#pragma once

#include <QMutex>
#include <QObject>

#include "devops/hlerrortracker.h"

class HLErrorIndication;

// Keeps the first error and announces every one through errorOccured; with an
// indication given, each reaches its showError slot (queued, so a worker's
// error is shown by the main thread).
class HLErrorStdTracker : public QObject, public HLErrorTracker
{
    Q_OBJECT
public:
    explicit HLErrorStdTracker(QObject *parent, HLErrorIndication *indication = nullptr);

    using HLErrorTracker::addError;
    void addError(QSharedPointer<const HLErrorDescription> descr) override;
    XwError firstError() const override;
    void clearErrors() override;

Q_SIGNALS:
    void errorOccured(QSharedPointer<const HLErrorDescription> descr);

private:
    mutable QMutex m_mutex;
    QSharedPointer<const HLErrorDescription> m_first;
};
