/*
 * Registers the progress, finish, operation-info, error-description, error and QThread pointer
 * types with Qt's meta-type system once per process, under the names that queued connections
 * carrying them look up.
 */
#include "devops/hlbgmetatypes.h"

#include <QSharedPointer>
#include <QThread>

#include "devops/hlerrordescription.h"
#include "devops/hlfinishstate.h"
#include "devops/hlopinfo.h"
#include "devops/hlprogressstate.h"

void HLBgMetaTypes::registerAll()
{
    // A function-local static runs once, even when threads race to it.
    static const bool registered = [] {
        qRegisterMetaType<HLProgressState>("HLProgressState");
        qRegisterMetaType<HLFinishState>("HLFinishState");
        qRegisterMetaType<HLOpInfo>("HLOpInfo");
        qRegisterMetaType<QSharedPointer<const HLErrorDescription>>("QSharedPointer<const HLErrorDescription>");
        qRegisterMetaType<XwError>("XwError");
        qRegisterMetaType<QThread *>("QThread*");
        return true;
    }();
    // The flag exists only to make the lambda run; Q_UNUSED silences the warning about it.
    Q_UNUSED(registered)
}
