/*
 * Holds the built-in family, acquisition and type-row tables as function-local statics, so their
 * element addresses stay fixed and type objects can compare them by pointer. Lookups fall back
 * instead of returning null: family() falls back to the first family, and row() and find() to a
 * shared unknown row.
 */
#include "xwmeas/zvmoduletypetable.h"

namespace XwMeas {

namespace {

// The fields are id, flags, input range, sampling rate, channel count and allowed connection
// codes. A3's flags of 3 include AcqFlagHf, while A1's flags of 1 do not.
const ZvModuleTypeTable::Acquisition A1{"A1", 1, 32.809734f, 128000.0f / 3.0f, 4, {1, 2}};
const ZvModuleTypeTable::Acquisition A2{"A2", 1, 32.89f, 128000.0f / 3.0f, 4, {1, 2}};
const ZvModuleTypeTable::Acquisition A3{"A3", 3, 32.89f, 128000.0f, 4, {1, 2}};
const ZvModuleTypeTable::Acquisition A4{"A4", 0, -30.309734f, 128000.0f / 3.0f, 4, {3}};
const ZvModuleTypeTable::Acquisition A5{"A5", 0, -30.3f, 128000.0f / 3.0f, 4, {3}};
const ZvModuleTypeTable::Acquisition A6{"A6", 2, -30.3f, 128000.0f, 4, {3}};

} // namespace

const QList<ZvModuleTypeTable::Family> &ZvModuleTypeTable::families()
{
    static const QList<Family> table{
        {0, "Rovas", "Rovas", "-", "rovas-", "_norvel-rovas-mb._tcp"},
        {1, "ORKA4", "ORKA-4", " ", "orka4-", "_tq-orka4-mb._tcp"},
    };
    return table;
}

const ZvModuleTypeTable::Family *ZvModuleTypeTable::family(int code)
{
    for (const Family &f : families()) {
        if (f.code == code)
            return &f;
    }
    // An unknown code gives the first entry, Rovas.
    return &families().first();
}

const QList<ZvModuleTypeTable::Row> &ZvModuleTypeTable::rows()
{
    // Each row gives type code, modification code, revision range, model, platform, ports,
    // acquisition, a, b, discrete inputs, low-power relays and high-power relays.
    static const QList<Row> table{
        {2, 0, 0, 2, "TM-62", "CB-300", 1, &A1, 1, 1, 0, 1, 0},
        {2, 0, 3, 255, "TM-62", "CB-300", 1, &A2, 1, 1, 1, 2, 0},
        {4, 0, 0, 2, "NPS", "CB-300", 1, &A4, 2, 1, 0, 1, 0},
        {4, 0, 3, 255, "NPS", "CB-300", 1, &A5, 2, 1, 1, 2, 0},
        {3, 0, 0, 255, "REL", "CB-300", 1, nullptr, 0, 1, 0, 1, 4},
        {5, 0, 0, 255, "SWITCH", "CB-300", 6, nullptr, 0, 1, 1, 2, 0},
        {6, 0, 0, 255, "TM-64", "CB-300", 1, &A2, 1, 1, 1, 2, 0},
        {2, 1, 0, 255, "TM-62E", "CB-300", 1, &A3, 1, 1, 1, 2, 0},
        {6, 1, 0, 255, "TM-64E", "CB-300", 1, &A3, 1, 1, 1, 2, 0},
        {4, 1, 0, 255, "PX-30E", "CB-300", 1, &A6, 2, 1, 1, 2, 0},
    };
    return table;
}

const ZvModuleTypeTable::Row *ZvModuleTypeTable::row(int n)
{
    // row(1) is the first entry, and row(0) or row(11) gives the unknown row.
    return (n >= 1 && n <= rows().size()) ? &rows().at(n - 1) : unknownRow();
}

const ZvModuleTypeTable::Row *ZvModuleTypeTable::unknownRow()
{
    static const Row unknown{-1, -1, -1, -1, "UNKNOWN", "UNKNOWN", 1, nullptr, 0, 0, 0, 0, 0};
    return &unknown;
}

const ZvModuleTypeTable::Row *ZvModuleTypeTable::find(int typeCode, int modCode, int revision)
{
    // Only the low 8 bits of the modification and revision are compared, so revision 0x103 matches
    // as 3; the type code is compared whole. Rows are tried in order: type 2, mod 0, revision 3
    // fails the first row (revisions 0 to 2) and matches the second.
    const int mod = modCode & 0xff;
    const int rev = revision & 0xff;
    for (const Row &r : rows()) {
        if (r.typeCode == typeCode && r.modCode == mod && rev >= r.revisionMin && rev <= r.revisionMax)
            return &r;
    }
    return unknownRow();
}

} // namespace XwMeas
