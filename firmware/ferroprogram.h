#pragma once

#include <QString>

// Which boot utility program runs: the setting Firmware/FerroProgram of the
// configurator (default "ferro", looked up in PATH).
class FerroProgram
{
public:
    static constexpr char SettingKey[] = "Firmware/FerroProgram";
    static constexpr char DefaultProgram[] = "ferro";
    static constexpr char StallTimeoutKey[] = "Firmware/FerroStallTimeoutMs";

    // The setting's value, or the default when it is empty.
    static QString configured();
    // An absolute path of an executable file: a name with a "/" taken
    // relative to the working directory, a bare name looked up in PATH.
    // Empty when none is found.
    static QString resolve(const QString &program);
    // How long the utility may print nothing before it is stopped (the
    // setting StallTimeoutKey, default 120 s).
    static int stallTimeoutMs();
};
