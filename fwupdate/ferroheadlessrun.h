#pragma once

#include <QString>
#include <QStringList>

#include "xwmeas/xwerror.h"

// The boot utility run without a window (zvctl): waits in a local event
// loop until the run has finished (the stall watchdog bounds a silent
// utility), then, after a success, for the post-success time.
class FerroHeadlessRun
{
public:
    static XwError run(const QString &program, const QStringList &arguments, int postSuccessWaitMs, int stallTimeoutMs);
};
