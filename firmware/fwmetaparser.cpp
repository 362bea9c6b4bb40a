/*
 * Parses the metafile as a state machine that feed drives over pieces of any size. Fixed-size
 * parts are gathered into m_buf, while data block content, gaps and encrypted payloads stream
 * through take without copying. m_recLeft counts the current record's data, m_partLeft a streamed
 * part and m_sectionLeft an encrypted section's clear records. Options go to the user callbacks,
 * data blocks of hash type 1 are checked against a SHA-256 digest, and a section's clear records
 * are parsed as nested records before its payload and tag are handed on. The first error sticks.
 */
#include "firmware/fwmetaparser.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

#include "firmware/fwerrors.h"

using namespace FwErrors;

namespace {

// Ids not listed here fall to the default branches and are skipped unless critical.
enum RecordType : quint16 {
    EmptyRecord = 0,
    EndRecord = 1,
    DataBlock = 2,
    DeviceOption = 16,
    AuxNameOption = 17,
    FwTypeOption = 18,
    VersionOption = 19,
    EncryptedSection = 64,
};

// The 13 bytes of Magic, its zero included, are compared at offset 0 and byte 15 holds the format;
// bytes 13 and 14 are not checked.
constexpr size_t HeaderSize = 16;
// Type u16, flags u16 whose bit 0 marks critical, data size u32, all little-endian.
constexpr size_t RecordHeaderSize = 8;
// Equal to BufferSize, as is MaxPrefixSize; with MaxSuffixSize 104 and MaxTagSize 16, every
// gathered part fits m_buf.
constexpr quint32 MaxOptionSize = 120;
// Name 32 bytes, variant 32 bytes, then minRev and maxRev as u16 at offsets 64 and 66.
constexpr quint32 DeviceOptionSize = 68;
constexpr size_t DataPrefixHeadSize = 16;
constexpr int MaxPrefixSize = 120;
constexpr int MaxSuffixSize = 104;
constexpr int DigestSize = 32;
constexpr size_t EncPrefixHeadSize = 4;
constexpr int MinEncPrefixSize = 92;
constexpr int MaxTagSize = 16;

const char Magic[13] = {'F', 'E', 'R', 'R', 'O', '-', 'M', 'E', 'T', 'A', 'F', 'W', '\0'};

// UTF-8 text that ends at its first zero byte or at the end of its field.
QString fieldText(const unsigned char *data, size_t size)
{
    // A field with no zero byte uses all size bytes; the bytes a, b, c, 0, x with size 5 give
    // "abc".
    const void *zero = std::memchr(data, 0, size);
    const size_t length = zero ? size_t(static_cast<const unsigned char *>(zero) - data) : size;
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(length));
}

// 0 in the file means no bound and becomes -1, the FirmwareInfo convention.
int revision(quint16 value)
{
    return value == 0 ? -1 : int(value);
}

} // namespace

FwMetaParser::FwMetaParser(const FwParserCallbacks *callbacks, void *user)
    : m_cb(callbacks), m_user(user)
{
}

// Consumes the smaller of want and the bytes available. Header states don't lower m_recLeft, since
// a record header is no record's data, but every byte read inside a section, headers included,
// lowers m_sectionLeft.
size_t FwMetaParser::take(const unsigned char *&p, const unsigned char *end, quint64 want)
{
    const size_t n = size_t(std::min<quint64>(want, quint64(end - p)));
    p += n;
    if (m_state != State::Header && m_state != State::RecordHeader)
        m_recLeft -= n;
    if (m_inSection)
        m_sectionLeft -= n;
    return n;
}

// Appends from m_bufLen so that a part may span pieces: with need 16, a 10-byte piece leaves
// m_bufLen 10 and answers false, and the next piece supplies 6.
bool FwMetaParser::gather(const unsigned char *&p, const unsigned char *end, size_t need)
{
    const unsigned char *from = p;
    const size_t n = take(p, end, need - m_bufLen);
    if (n > 0)
        std::memcpy(m_buf + m_bufLen, from, n);
    m_bufLen += n;
    return m_bufLen == need;
}

// Clears the buffer so the next state gathers from zero; the prefix head handlers set m_state
// directly instead, to keep what they gathered.
void FwMetaParser::enter(State state)
{
    m_state = state;
    m_bufLen = 0;
}

int FwMetaParser::feed(const unsigned char *p, size_t size)
{
    // Once set, every later call answers the same code without reading.
    if (m_error)
        return m_error;
    const unsigned char *const end = p + size;
    int rc = 0;
    // Each state either consumes input or moves on; the loop ends when a
    // state needs input that is not there.
    while (rc == 0) {
        switch (m_state) {
        case State::Header:
            if (!gather(p, end, HeaderSize))
                return 0;
            rc = onHeader();
            break;
        case State::RecordHeader:
            if (!gather(p, end, RecordHeaderSize))
                return 0;
            rc = onRecordHeader();
            break;
        case State::OptionData:
            if (!gather(p, end, m_size))
                return 0;
            rc = onOption();
            break;
        case State::SkipRecord:
            // Skips what is left of the current record: an oversized option, the tail of a data
            // block, or what follows an encrypted section's tag.
            take(p, end, m_recLeft);
            if (m_recLeft > 0)
                return 0;
            // A skipped record never counts as the end record.
            rc = recordDone(false);
            break;
        case State::DataPrefixHead:
            if (!gather(p, end, DataPrefixHeadSize))
                return 0;
            rc = onDataPrefixHead();
            break;
        case State::DataPrefixRest:
            if (!gather(p, end, size_t(m_prefix.prefixSize)))
                return 0;
            rc = onDataPrefix();
            break;
        case State::DataContent: {
            const unsigned char *from = p;
            const size_t n = take(p, end, m_partLeft);
            m_partLeft -= n;
            if (n > 0) {
                // Only hash type 1 hashes content; type 0 has no suffix, and any other nonzero
                // type has a suffix that is passed on but not checked.
                if (m_prefix.hashType == 1)
                    m_hash.update(from, n);
                if (m_cb->dataContent && !m_cb->dataContent(m_user, from, n)) {
                    rc = UserProcessError;
                    break;
                }
            }
            if (m_partLeft > 0)
                return 0;
            if (m_prefix.hashType == 0) {
                enter(State::SkipRecord);
            } else {
                // The gap between data end and suffix, with offsets counted from the record's data
                // start: prefixSize 24, dataSize 1000 and suffixOffset 1100 leave 76 bytes.
                // onDataPrefix has made sure it is not negative.
                m_partLeft = quint64(m_prefix.suffixOffset) - quint64(m_prefix.prefixSize) - m_prefix.dataSize;
                enter(State::DataGap);
            }
            break;
        }
        case State::DataGap:
            m_partLeft -= take(p, end, m_partLeft);
            if (m_partLeft > 0)
                return 0;
            // Checked only here, so a block with an oversized suffix still streams its content
            // first.
            if (m_prefix.suffixSize > MaxSuffixSize)
                rc = UnsupportedSuffixSize;
            else
                enter(State::DataSuffix);
            break;
        case State::DataSuffix:
            if (!gather(p, end, size_t(m_prefix.suffixSize)))
                return 0;
            rc = onDataSuffix();
            break;
        case State::EncPrefixHead:
            if (!gather(p, end, EncPrefixHeadSize))
                return 0;
            rc = onEncPrefixHead();
            break;
        case State::EncPrefixRest:
            if (!gather(p, end, qFromLittleEndian<quint16>(m_buf)))
                return 0;
            rc = onEncPrefix();
            break;
        case State::EncPayload: {
            const unsigned char *from = p;
            const size_t n = take(p, end, m_partLeft);
            m_partLeft -= n;
            if (n > 0 && m_cb->encryptedPayload && !m_cb->encryptedPayload(m_user, from, n)) {
                rc = UserProcessError;
                break;
            }
            if (m_partLeft > 0)
                return 0;
            enter(State::EncTag);
            break;
        }
        case State::EncTag:
            // A zero-size tag gathers at once and is not passed to the tag callback.
            if (!gather(p, end, m_encTag))
                return 0;
            if (m_encTag > 0 && m_cb->tag && !m_cb->tag(m_user, m_buf, m_encTag)) {
                rc = UserProcessError;
                break;
            }
            enter(State::SkipRecord);
            break;
        case State::End:
            // Any byte after the end record is an error, even in the same piece.
            if (p != end)
                rc = UnexpectedEnd;
            else
                return 0;
            break;
        }
    }
    m_error = rc;
    return rc;
}

// Runs once the literal data has ended; any state but End means the end record was missing.
int FwMetaParser::finish()
{
    if (m_error)
        return m_error;
    if (m_state != State::End)
        m_error = NoValidEndRecord;
    return m_error;
}

int FwMetaParser::onHeader()
{
    if (std::memcmp(m_buf, Magic, sizeof Magic) != 0)
        return InvalidFileType;
    if (m_buf[15] != 1)
        return UnsupportedFormat;
    enter(State::RecordHeader);
    return 0;
}

int FwMetaParser::onRecordHeader()
{
    m_type = qFromLittleEndian<quint16>(m_buf);
    m_critical = qFromLittleEndian<quint16>(m_buf + 2) & 1;
    m_size = qFromLittleEndian<quint32>(m_buf + 4);
    // take lowers this as the record's data is read in any state but the header states.
    m_recLeft = m_size;

    if (m_type == EncryptedSection && m_inSection)
        return NestedDecryption;
    // A record in clear must end inside its encrypted section.
    if (m_inSection && m_size > m_sectionLeft)
        return TruncatedData;

    switch (m_type) {
    case DataBlock:
        if (m_size < DataPrefixHeadSize)
            return InvalidOptionSize;
        enter(State::DataPrefixHead);
        return 0;
    case EncryptedSection:
        if (m_size < EncPrefixHeadSize)
            return InvalidOptionSize;
        enter(State::EncPrefixHead);
        return 0;
    default:
        // Larger options would not fit m_buf: a non-critical one is skipped, a critical one fails.
        if (m_size > MaxOptionSize) {
            if (m_critical)
                return UnsupportedCriticalSize;
            enter(State::SkipRecord);
        } else {
            enter(State::OptionData);
        }
        return 0;
    }
}

// Empty and end records ignore their data, an absent callback counts as accepted, and an unknown
// type is skipped unless critical.
int FwMetaParser::onOption()
{
    const unsigned char *data = m_buf;
    const size_t size = m_size;
    bool ok = true;
    switch (m_type) {
    case EmptyRecord:
    case EndRecord:
        break;
    case DeviceOption:
        // Bytes past the 68 of a device entry are ignored; without a deviceEntry callback the
        // entry is not decoded.
        if (size < DeviceOptionSize)
            return InvalidOptionSize;
        if (m_cb->deviceEntry) {
            FirmwareInfo::Device device;
            device.name = fieldText(data, 32);
            device.variant = fieldText(data + 32, 32);
            device.minRev = revision(qFromLittleEndian<quint16>(data + 64));
            device.maxRev = revision(qFromLittleEndian<quint16>(data + 66));
            ok = m_cb->deviceEntry(m_user, device);
        }
        break;
    case AuxNameOption:
        ok = !m_cb->auxName || m_cb->auxName(m_user, fieldText(data, size));
        break;
    case FwTypeOption:
        ok = !m_cb->fwType || m_cb->fwType(m_user, fieldText(data, size));
        break;
    case VersionOption:
        ok = !m_cb->version || m_cb->version(m_user, fieldText(data, size));
        break;
    default:
        if (m_critical)
            return UnsupportedCriticalType;
        break;
    }
    if (!ok)
        return UserProcessError;
    // Only the end record may end the metafile or close a section's clear records.
    return recordDone(m_type == EndRecord);
}

int FwMetaParser::onDataPrefixHead()
{
    // Head layout: prefix size u16, format byte, hash type byte, suffix offset u32 at 4, suffix
    // size u16 at 8, data size u32 at 12; bytes 10 and 11 are not read. The fields are stored
    // before they are checked.
    m_prefix.prefixSize = qFromLittleEndian<quint16>(m_buf);
    m_prefix.hashType = m_buf[3];
    m_prefix.suffixOffset = qFromLittleEndian<quint32>(m_buf + 4);
    m_prefix.suffixSize = qFromLittleEndian<quint16>(m_buf + 8);
    m_prefix.dataSize = qFromLittleEndian<quint32>(m_buf + 12);
    if (m_buf[2] != 1)
        return UnsupportedPrefixFormat;
    if (m_prefix.prefixSize < int(DataPrefixHeadSize) || m_prefix.prefixSize > MaxPrefixSize)
        return InvalidPrefixSize;
    // A prefix longer than its record would be read from the records after it.
    if (quint32(m_prefix.prefixSize) > m_size)
        return InvalidPrefixInfo;
    m_state = State::DataPrefixRest; // keeps the 16 bytes gathered so far
    return 0;
}

int FwMetaParser::onDataPrefix()
{
    // Offsets count from the record's data start. With prefix 24 and data 1000, the record needs
    // at least 1024 bytes. When hashed, its suffix must start at 1024 or later and end within the
    // record.
    const quint64 size = m_size;
    const quint64 dataEnd = quint64(m_prefix.prefixSize) + m_prefix.dataSize;
    if (size < dataEnd)
        return InvalidPrefixInfo;
    if (m_prefix.hashType != 0
        && (m_prefix.suffixOffset < dataEnd || size < quint64(m_prefix.suffixOffset) + quint64(m_prefix.suffixSize)))
        return InvalidPrefixInfo;
    // The first 32 suffix bytes hold the SHA-256 digest compared in onDataSuffix.
    if (m_prefix.hashType == 1 && m_prefix.suffixSize < DigestSize)
        return InvalidSuffixSize;
    if (m_cb->dataPrefix && !m_cb->dataPrefix(m_user, m_prefix))
        return UserProcessError;
    if (m_prefix.hashType == 1)
        m_hash.start(FwHash::Sha256);
    m_partLeft = m_prefix.dataSize;
    enter(State::DataContent);
    return 0;
}

int FwMetaParser::onDataSuffix()
{
    if (m_cb->dataSuffix && !m_cb->dataSuffix(m_user, m_buf, size_t(m_prefix.suffixSize)))
        return UserProcessError;
    if (m_prefix.hashType == 1) {
        unsigned char digest[FwHash::MaxSize];
        // The digest must be exactly 32 bytes long and equal the suffix's first 32 bytes.
        const bool matches = m_hash.finish(digest) == DigestSize && std::memcmp(digest, m_buf, DigestSize) == 0;
        // dataCheck learns the result even on a mismatch, and a mismatch is reported ahead of a
        // refusal.
        const bool accepted = !m_cb->dataCheck || m_cb->dataCheck(m_user, matches);
        if (!matches)
            return InvalidDataHash;
        if (!accepted)
            return UserProcessError;
    }
    enter(State::SkipRecord);
    return 0;
}

int FwMetaParser::onEncPrefixHead()
{
    const int prefixSize = qFromLittleEndian<quint16>(m_buf);
    if (m_buf[2] != 1)
        return UnsupportedDecryptionFormat;
    if (m_buf[3] != 2)
        return UnsupportedDecryptionAlgorithm;
    if (prefixSize < MinEncPrefixSize || prefixSize > MaxPrefixSize)
        return InvalidDecryptionPrefixSize;
    if (quint32(prefixSize) > m_size)
        return InvalidDecryptionPrefixInfo;
    m_state = State::EncPrefixRest; // keeps the 4 bytes gathered so far
    return 0;
}

int FwMetaParser::onEncPrefix()
{
    // Rest of the prefix: clear size u32 at 4, payload size u32 at 8, tag size u16 at 12.
    const quint64 prefixSize = qFromLittleEndian<quint16>(m_buf);
    const quint64 clearSize = qFromLittleEndian<quint32>(m_buf + 4);
    m_encPayload = qFromLittleEndian<quint32>(m_buf + 8);
    m_encTag = qFromLittleEndian<quint16>(m_buf + 12);
    if (m_encTag > MaxTagSize)
        return InvalidDecryptionTagSize;
    // The record must hold, in order, the prefix, the clear records, the payload and the tag.
    if (quint64(m_size) < prefixSize + clearSize + m_encPayload + m_encTag)
        return InvalidDecryptionPrefixInfo;
    // m_recLeft now excludes the prefix; the remainder after the clear records is saved here
    // because the inner records overwrite m_recLeft. Size 300, prefix 100 and clear 80 leave 120.
    m_encAfterClear = m_recLeft - clearSize;
    m_inSection = true;
    m_sectionLeft = clearSize;
    if (m_sectionLeft == 0)
        return leaveSection();
    // A clear part shorter than a record header cannot hold a record.
    if (m_sectionLeft < RecordHeaderSize)
        return TruncatedData;
    enter(State::RecordHeader);
    return 0;
}

int FwMetaParser::recordDone(bool endRecord)
{
    // Inside a section an end record never ends the metafile; it only has to be the last clear
    // record.
    if (m_inSection) {
        // The end record closes the records in clear, which must end with it.
        if (endRecord && m_sectionLeft > 0)
            return UnexpectedEnd;
        if (m_sectionLeft == 0)
            return leaveSection();
        if (m_sectionLeft < RecordHeaderSize)
            return TruncatedData;
        enter(State::RecordHeader);
        return 0;
    }
    enter(endRecord ? State::End : State::RecordHeader);
    return 0;
}

// Restores the outer record's remaining count, so the SkipRecord after the tag skips any trailing
// bytes, and streams the payload next.
int FwMetaParser::leaveSection()
{
    m_inSection = false;
    m_recLeft = m_encAfterClear;
    m_partLeft = m_encPayload;
    enter(State::EncPayload);
    return 0;
}
