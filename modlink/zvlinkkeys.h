#pragma once

#include <QByteArray>

class QSettings;

// The two fixed keys the module firmware expects: 16 bytes with the reset
// command, 8 bytes with the boot-mode request. They belong to the firmware,
// so they are settings (group "ZvLink", hex text) rather than constants; the
// built-in defaults are the ones the module simulator uses too.
class ZvLinkKeys
{
public:
    static constexpr int ResetKeySize = 16;
    static constexpr int BootModeKeySize = 8;

    QByteArray resetKey;
    QByteArray bootModeKey;

    static ZvLinkKeys defaults();
    // Each key from the settings if it is there and valid hex of the right
    // length, else its default.
    static ZvLinkKeys fromSettings(QSettings &settings);
    // From the application's default settings.
    static ZvLinkKeys fromSettings();
    void save(QSettings &settings) const;

    // Hex text of exactly `size` bytes, or an empty array.
    static QByteArray parseKey(const QString &hex, int size);
};
