/*
 * Maps stage names to translatable texts and maps records to fixed progress anchors: writing fills
 * the bar from 5 to 75, and recovery moves it to 80 and then to 85. The texts are only marked with
 * QT_TRANSLATE_NOOP here and are translated at lookup, which keeps the table plain char data.
 */
#include "firmware/qferrostage.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

struct StageText
{
    const char *stage;
    const char *text;
};

// Searched linearly by exact, case-sensitive name, so the order of entries does not affect lookup.
const StageText StageTexts[] = {
    {"app_to_boot", QT_TRANSLATE_NOOP("QFerroDialog", "Switch from application to bootloader")},
    {"check_params", QT_TRANSLATE_NOOP("QFerroDialog", "Check input parameters")},
    {"preopen_wait", QT_TRANSLATE_NOOP("QFerroDialog", "Waiting boot device")},
    {"open_device", QT_TRANSLATE_NOOP("QFerroDialog", "Open device")},
    {"check_info", QT_TRANSLATE_NOOP("QFerroDialog", "Check device information")},
    {"get_devmode", QT_TRANSLATE_NOOP("QFerroDialog", "Get device mode")},
    {"check_devmode", QT_TRANSLATE_NOOP("QFerroDialog", "Check device mode")},
    {"get_bootver", QT_TRANSLATE_NOOP("QFerroDialog", "Get bootloader version")},
    {"get_devflags", QT_TRANSLATE_NOOP("QFerroDialog", "Get device state flags")},
    {"get_features", QT_TRANSLATE_NOOP("QFerroDialog", "Get bootloader features")},
    {"check_bootver", QT_TRANSLATE_NOOP("QFerroDialog", "Check bootloader version")},
    {"wr_prot_data", QT_TRANSLATE_NOOP("QFerroDialog", "Write protected data")},
    {"write_firmware", QT_TRANSLATE_NOOP("QFerroDialog", "Write firmware")},
    {"write_sign", QT_TRANSLATE_NOOP("QFerroDialog", "Write signature/hash")},
    {"recovery", QT_TRANSLATE_NOOP("QFerroDialog", "Recovery main firmware")},
    {"start_app", QT_TRANSLATE_NOOP("QFerroDialog", "Start application")},
};

// WriteStart plus WriteSpan is 75, the end of the write phase; no record maps to a value between
// 75 and RecoveryStart.
constexpr int WriteStart = 5;
constexpr int WriteSpan = 70;
constexpr int RecoveryStart = 80;
constexpr int RecoveryDone = 85;

} // namespace

QString QFerroStage::displayText(const QString &stage)
{
    const auto it = std::find_if(std::begin(StageTexts), std::end(StageTexts),
                                 [&stage](const StageText &entry) { return stage == QLatin1String(entry.stage); });
    // Translated under the same context that QT_TRANSLATE_NOOP used, so the marked texts are
    // found.
    return it == std::end(StageTexts) ? QString() : QCoreApplication::translate("QFerroDialog", it->text);
}

int QFerroStage::progressAfter(const QFerroOutRecord &record, int current)
{
    if (record.stage == QLatin1String("recovery")) {
        if (record.event == QLatin1String("start"))
            return RecoveryStart;
        if (record.event == QLatin1String("done"))
            return RecoveryDone;
        // Recovery events other than start and done leave the bar where it is.
        return current;
    }
    if (record.stage != QLatin1String("write_firmware") || record.event != QLatin1String("progress"))
        return current;
    bool doneOk = false;
    bool fullOk = false;
    // A missing parameter gives an empty string, which fails the conversion and leaves the value
    // unchanged.
    const qlonglong done = record.params.value(QStringLiteral("cpl_size")).toLongLong(&doneOk, 10);
    const qlonglong full = record.params.value(QStringLiteral("full_size")).toLongLong(&fullOk, 10);
    if (!doneOk || !fullOk || full <= 0 || done < 0 || done > full)
        return current;
    // Example: cpl_size 512 of full_size 2048 gives 0.25 * 70 + 5 = 22.5, truncated to 22; done
    // equal to full gives 75.
    const int value = int(double(done) / double(full) * WriteSpan + WriteStart);
    return std::clamp(value, 0, 100);
}
