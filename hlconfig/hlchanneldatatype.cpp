/*
 * Holds the fixed set of channel data types, each a function-local static built on its first call
 * and handed out by address, so that callers compare pointers. Each keeps a key and an
 * untranslated name, and name() translates the name on every call.
 */
#include "hlconfig/hlchanneldatatype.h"

#include <QCoreApplication>

QString HLChannelDataType::name() const
{
    // The names are marked with QT_TRANSLATE_NOOP in this same context, so translate finds them;
    // the key is never translated.
    return QCoreApplication::translate("HLChannelDataType", m_name);
}

const HLChannelDataType *HLChannelDataType::analog()
{
    // A function-local static is built once, safely even under concurrent first calls, and lives
    // for the rest of the process.
    static const HLChannelDataType type("ana", QT_TRANSLATE_NOOP("HLChannelDataType", "Analog Samples"));
    return &type;
}

const HLChannelDataType *HLChannelDataType::discrete()
{
    static const HLChannelDataType type("discrete", QT_TRANSLATE_NOOP("HLChannelDataType", "Discrete Samples"));
    return &type;
}

const HLChannelDataType *HLChannelDataType::zvAcq()
{
    static const HLChannelDataType type("chtype_zv_acq", QT_TRANSLATE_NOOP("HLChannelDataType", "Acquisition Channel"));
    return &type;
}

const HLChannelDataType *HLChannelDataType::zvMeas()
{
    static const HLChannelDataType type("chtype_zv_meas", QT_TRANSLATE_NOOP("HLChannelDataType", "Measurement Channel"));
    return &type;
}

const HLChannelDataType *HLChannelDataType::zvEvent()
{
    static const HLChannelDataType type("chtype_zv_event", QT_TRANSLATE_NOOP("HLChannelDataType", "Event Channel"));
    return &type;
}
