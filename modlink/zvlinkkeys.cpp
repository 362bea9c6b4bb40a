/*
 * Reads and writes the two firmware keys as hex text in the "ZvLink" settings group. fromSettings
 * starts from the built-in defaults and replaces each key only when its stored text parses to the
 * exact length, so each key falls back on its own.
 */
#include "modlink/zvlinkkeys.h"

#include <QSettings>

namespace {

const char *const Group = "ZvLink";
const char *const ResetKeyName = "ResetKey";
const char *const BootModeKeyName = "BootModeKey";

// The reset key is a GUID in its 16-byte form.
const char *const DefaultResetKey = "4e56524c5a56a74b9c1e6f2d8b03a15d";
const char *const DefaultBootModeKey = "b007a11e5a56c0de";

} // namespace

QByteArray ZvLinkKeys::parseKey(const QString &hex, int size)
{
    const QString text = hex.trimmed();
    // A 16-byte key needs exactly 32 hex characters once surrounding whitespace is trimmed; a
    // missing setting reads as "" and is rejected here.
    if (text.size() != size * 2)
        return {};
    // Checked by hand, because QByteArray::fromHex skips invalid characters instead of failing.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex)
            return {};
    }
    return QByteArray::fromHex(text.toLatin1());
}

ZvLinkKeys ZvLinkKeys::defaults()
{
    return {QByteArray::fromHex(DefaultResetKey), QByteArray::fromHex(DefaultBootModeKey)};
}

ZvLinkKeys ZvLinkKeys::fromSettings(QSettings &settings)
{
    ZvLinkKeys keys = defaults();
    settings.beginGroup(QLatin1String(Group));
    const QByteArray reset = parseKey(settings.value(QLatin1String(ResetKeyName)).toString(), ResetKeySize);
    const QByteArray boot = parseKey(settings.value(QLatin1String(BootModeKeyName)).toString(), BootModeKeySize);
    // The group is closed before returning so the settings object comes back in the state it was
    // in.
    settings.endGroup();
    if (!reset.isEmpty())
        keys.resetKey = reset;
    if (!boot.isEmpty())
        keys.bootModeKey = boot;
    return keys;
}

ZvLinkKeys ZvLinkKeys::fromSettings()
{
    // Depends on the application's organization and name being set, as any default-constructed
    // QSettings does.
    QSettings settings;
    return fromSettings(settings);
}

void ZvLinkKeys::save(QSettings &settings) const
{
    settings.beginGroup(QLatin1String(Group));
    // toHex writes lowercase, which parseKey accepts when the keys are read back.
    settings.setValue(QLatin1String(ResetKeyName), QString::fromLatin1(resetKey.toHex()));
    settings.setValue(QLatin1String(BootModeKeyName), QString::fromLatin1(bootModeKey.toHex()));
    settings.endGroup();
}
