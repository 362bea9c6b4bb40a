#include "uikit/hluistatesettings.h"

#include <QCoreApplication>
#include <QPointer>

HLUiStateSettings::HLUiStateSettings(QObject *parent)
    : QSettings(parent)
{
    beginGroup(groupName());
}

HLUiStateSettings *HLUiStateSettings::instance()
{
    // Owned by the application object, whose destruction flushes it to disk.
    static QPointer<HLUiStateSettings> settings;
    if (!settings)
        settings = new HLUiStateSettings(QCoreApplication::instance());
    return settings;
}
