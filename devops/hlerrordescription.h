#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QString>

#include "xwmeas/xwerror.h"

// An error and what was being done when it happened; shared as a const
// pointer so a worker thread can hand one to the GUI.
class HLErrorDescription
{
public:
    HLErrorDescription() = default;
    HLErrorDescription(const XwError &error, const QString &text);

    XwError error;
    QString text;

    // "<text>. <message>!", or whichever of the two exists.
    QString displayText() const;
};

Q_DECLARE_METATYPE(QSharedPointer<const HLErrorDescription>)
