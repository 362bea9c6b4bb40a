#pragma once

#include <QString>

#include "firmware/qferrooutrecord.h"

// What the stages of the boot utility's output mean to the user: the
// display text of a stage and the progress a record moves the bar to.
class QFerroStage
{
public:
    // The translated text of a stage name; empty for an unknown stage.
    static QString displayText(const QString &stage);

    // The bar's value (0..100) after `record`, given its value before:
    // "recovery" start 80, done 85; "write_firmware" progress maps
    // cpl_size of full_size onto 5..75. A progress whose amounts are not
    // decimal integers with 0 <= done <= full and full > 0 changes nothing.
    static int progressAfter(const QFerroOutRecord &record, int current);
};
