#pragma once

#include <QCoreApplication>
#include <QSettings>

#include "uikit/hluistatesettings.h"
#include "zvversion.h"

// The process entry's identity and settings format, and an empty UI state,
// so each test starts as a first run would.
namespace AppFixture {

inline void setIdentity()
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QCoreApplication::setOrganizationName(QStringLiteral("Norvel"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("norvel.ru"));
    QCoreApplication::setApplicationName(QStringLiteral("ZV Configurator"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZV_VERSION_TEXT));
}

inline void clearUiState()
{
    HLUiStateSettings *s = HLUiStateSettings::instance();
    s->remove(QString());
    s->sync();
}

// What is stored on disk, read independently of the application's object.
inline QVariant stored(const QString &key)
{
    HLUiStateSettings::instance()->sync();
    QSettings file(HLUiStateSettings::instance()->fileName(), QSettings::IniFormat);
    return file.value(QStringLiteral("HLUiState/") + key);
}

} // namespace AppFixture
