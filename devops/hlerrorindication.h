#pragma once

#include <QObject>
#include <QSharedPointer>

#include "devops/hlerrordescription.h"

// The hub every user-visible error passes through; presenters listen to it.
// Lives in the main thread; workers reach it through queued connections.
class HLErrorIndication : public QObject
{
    Q_OBJECT
public:
    // Created on first use, which must be on the main thread (start-up).
    static HLErrorIndication *instance();

Q_SIGNALS:
    void error(QSharedPointer<const HLErrorDescription> descr);

public Q_SLOTS:
    void showError(QSharedPointer<const HLErrorDescription> descr);
    void showErrorMsg(const QString &text, const XwError &err);

private:
    HLErrorIndication();
};
