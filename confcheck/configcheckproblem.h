#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The short names of the kinds of problem; they stay the same in every
// language, so that scripts can act on them.
namespace ConfigCheckKind {
inline constexpr char UnboundReference[] = "unbound-reference";
inline constexpr char ReferenceKindMismatch[] = "reference-kind-mismatch";
inline constexpr char ReferenceToDisabled[] = "reference-to-disabled";
inline constexpr char ReferenceToMissingModule[] = "reference-to-missing-module";
inline constexpr char FilterOrder[] = "filter-order";
inline constexpr char RangeOrder[] = "range-order";
inline constexpr char SetpointOrder[] = "setpoint-order";
inline constexpr char SchemeOpenInput[] = "scheme-open-input";
inline constexpr char SchemeEmpty[] = "scheme-empty";
inline constexpr char RelayDisabledEvent[] = "relay-disabled-event";
inline constexpr char DuplicateAddress[] = "duplicate-address";
inline constexpr char DuplicateName[] = "duplicate-name";
inline constexpr char NoAddress[] = "no-address";
}

// Where the editors show the item a problem is about: by module instance
// and numbers rather than pointers, so that it can still be found (or
// found gone) after the document changed.
struct ConfigCheckTarget
{
    // The editor tab and table that holds the item.
    enum Editor {
        Module,      // Devices tab
        Channel,     // Channels tab, general table
        Sensor,      // Channels tab, transducer table
        Measurement, // Measurements tab, general table
        Setpoint,    // Measurements tab, setpoints table
        Event,       // Events tab
        Relay,       // Discrete outputs tab
    };
    // The cell within the item's row, where it matters.
    enum Field { Whole, HighPass, Minimum, ValidMin, ControlEvent, ResetEvent };

    Editor editor = Module;
    Field field = Whole;
    int channel = -1;
    int measurement = -1;
    int setpoint = -1; // 0 alert, 1 danger
    int event = -1;
    int element = -1; // logic element id; -1: the event itself
    int input = -1;   // input of that element
    bool highPowerRelay = false;
    int relay = -1;

    bool operator==(const ConfigCheckTarget &other) const = default;
};

// One thing wrong with a configuration document.
class ConfigCheckProblem
{
public:
    enum Severity { Error, Warning };

    Severity severity = Error;
    QString kind;
    QString instance;   // the module's instance text, e.g. "Device2"
    QString module;     // its display name
    QStringList place;  // e.g. {"Channel 2", "Velocity", "Alert setpoint"}
    QString message;
    ConfigCheckTarget target;

    bool isError() const { return severity == Error; }
    static QString severityId(Severity severity);

    // {"severity","kind","instance","module","place","message"}
    QJsonObject toJson() const;
    // {"problems": [...]}
    static QJsonObject toJson(const QList<ConfigCheckProblem> &problems);
    static bool hasErrors(const QList<ConfigCheckProblem> &problems);
};

using ConfigCheckProblems = QList<ConfigCheckProblem>;
