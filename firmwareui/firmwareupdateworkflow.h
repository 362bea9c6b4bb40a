#pragma once

#include <QString>

#include "fwupdate/firmwareupdater.h"

class QWidget;
class ZvDevicesConCtrl;

// The two firmware actions of the main window: the update dialog, then the
// marked modules updated one after another, each through a QFerroDialog.
class FirmwareUpdateWorkflow
{
public:
    // Runs the whole workflow; an empty path searches the firmware directories.
    static void run(QWidget *parent, ZvDevicesConCtrl *ctrl, const QString &filePath);

    // The update of the marked modules: each run in a modal QFerroDialog
    // over the current top window, failures outside the runs shown through
    // the error indication.
    static QList<FirmwareUpdater::ModuleResult> updateModules(ZvDevicesConCtrl *ctrl,
                                                              const FirmwareUpdateRecords &records, XwError &err);

    // Asks for one firmware file, starting at the last one ("LastFwFile"),
    // and remembers the choice. Empty when none was chosen.
    static QString chooseFile(QWidget *parent);

    // "Module firmware (*.zfw)".
    static QString fileDialogFilter();
};
