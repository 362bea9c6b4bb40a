/*
 * Fills a module's record information from the TXT attributes of its announcement. Text values are
 * read as UTF-8, and numeric values go through a strict decimal parser that gives 0 for anything
 * it rejects.
 */
#include "discovery/zvnetautodiscoveryrecordinfo.h"

namespace XwMeas {

namespace {

uint number(const QByteArray &value)
{
    // Digits only: a sign, blanks or anything else make it no number.
    if (value.isEmpty() || value.size() > 10)
        return 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return 0;
    }
    // Ten digits can still be more than a uint holds, e.g. "9999999999"; toUInt then fails and the
    // result is 0.
    bool ok = false;
    const uint v = value.toUInt(&ok, 10);
    return ok ? v : 0;
}

} // namespace

void ZvNetAutodiscoveryRecordInfo::parseAttributes(const QMap<QByteArray, QByteArray> &attributes)
{
    // Keys that are not known are ignored, and a field whose key is absent keeps its earlier
    // value.
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        const QByteArray &key = it.key();
        const QString text = QString::fromUtf8(it.value());
        if (key == "serial")
            m_serial = text;
        else if (key == "devname" || key == "modtype")
            m_devName = text;
        else if (key == "devtype")
            m_devType = text;
        else if (key == "devrev")
            m_devRev = number(it.value());
        else if (key == "fwver")
            m_fwVersion = text;
        else if (key == "hwtype")
            m_hwType = text;
        else if (key == "hwrev")
            m_hwRev = number(it.value());
        else if (key == "systype")
            m_sysType = text;
        else if (key == "devtype_id")
            m_devTypeId = number(it.value());
        else if (key == "devmod_id")
            m_devModId = number(it.value());
        else if (key == "system_id")
            m_systemId = number(it.value());
    }
}

} // namespace XwMeas
