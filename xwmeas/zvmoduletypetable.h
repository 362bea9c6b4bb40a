#pragma once

#include <QList>

namespace XwMeas {

// The built-in tables behind the module types: families (by system code),
// acquisition descriptions and the type rows (by type, modification and
// hardware revision).
class ZvModuleTypeTable
{
public:
    struct Family
    {
        int code;
        const char *shortName;
        const char *displayName;
        const char *separator;
        const char *hostPrefix;
        const char *serviceType;
    };

    struct Acquisition
    {
        const char *id;
        unsigned flags;
        float inputRange;  // volts; the sign gives the side of zero measured
        float samplingRate; // Hz
        int channels;
        QList<int> connections; // allowed sensor connection codes
    };

    struct Row
    {
        int typeCode;
        int modCode;
        int revisionMin;
        int revisionMax;
        const char *model;
        const char *platform;
        int ports;
        const Acquisition *acquisition; // null: no acquisition
        int a;
        int b;
        int discreteInputs;
        int lowPowerRelays;
        int highPowerRelays;
    };

    // Acquisition flag: the module computes the acceleration (HF) measurement.
    static constexpr unsigned AcqFlagHf = 0x2;

    static const QList<Family> &families();
    // The family with `code`, else family 0.
    static const Family *family(int code);
    // Rows 1 to 10, in table order.
    static const QList<Row> &rows();
    // Row `n` (1-based), as the table numbers them.
    static const Row *row(int n);
    static const Row *unknownRow();
    // The first row matching the low 8 bits of the codes, else the unknown row.
    static const Row *find(int typeCode, int modCode, int revision);
};

} // namespace XwMeas
