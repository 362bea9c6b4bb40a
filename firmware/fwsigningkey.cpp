#include "firmware/fwsigningkey.h"

#include <QFile>
#include <QSettings>

#include "firmware/fwerrors.h"

namespace FwSigningKey {

// Only the public half exists: the private key was discarded when this
// default was made. Installations name their maker's key in the settings.
static const char BuiltInPem[] = "-----BEGIN PUBLIC KEY-----\n"
                                 "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAx+/qYGceLsaaeBSDA0vV\n"
                                 "LYgWI/qavuYUL6wD4t9i+8EWVi1TW2D0lhKaKoNvVZC8fPuTU7XHhFfYKxnGwEFs\n"
                                 "q3Bwl2Lq/AFNirbRqDY7Ni+df8Q47cBQZzeKEQV+8pkiAWUNrojQLftYrC8nHnM3\n"
                                 "vwThm//0bfkyDqgNyfO7z9xyUgyKXXtszWNUXAERTT1xmsG1vE8i2TeY/RTkbGek\n"
                                 "HFA9p16EnTW8FUOixiAIyc0iSggzM8fwl0z5pQgyvVluCED9XuLIEHw/k6Rzln5p\n"
                                 "Iau7zBW60VMbSLpMY7R2cG0r5mwp3azTU/tI9mn/4lHXTrqSfqgJ07FxpNRL1gCs\n"
                                 "lQIDAQAB\n"
                                 "-----END PUBLIC KEY-----\n";

// A PEM public key is well under this; anything larger is not one.
static constexpr qint64 MaxPemSize = 64 * 1024;

QByteArray builtInPem()
{
    return QByteArray(BuiltInPem);
}

FwRsaPublicKey builtIn()
{
    return FwRsaPublicKey::fromPem(builtInPem());
}

QString configuredPath()
{
    // The configurator's own settings, so that zvctl trusts the same key.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Norvel"),
                       QStringLiteral("ZV Configurator"));
    return settings.value(QLatin1String(PathKey)).toString();
}

FwRsaPublicKey load(XwError &err)
{
    if (err.isError())
        return {};
    const QString path = configuredPath();
    return path.isEmpty() ? builtIn() : loadFile(path, err);
}

FwRsaPublicKey loadFile(const QString &path, XwError &err)
{
    if (err.isError())
        return {};
    QFile file(path);
    FwRsaPublicKey key;
    if (file.open(QIODevice::ReadOnly) && file.size() <= MaxPemSize)
        key = FwRsaPublicKey::fromPem(file.read(MaxPemSize));
    if (key.isNull())
        err = FwErrors::badPublicKey(path);
    return key;
}

} // namespace FwSigningKey
