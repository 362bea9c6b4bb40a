#pragma once

#include <QtGlobal>
#include <cstddef>

#include "firmware/fwhash.h"
#include "firmware/fwparsercallbacks.h"

// Push parser of the firmware metafile (the signed message's literal data):
// a 16-byte header, then records up to the end record. Pieces of any size
// may be fed; option data is gathered in a fixed buffer, data blocks and
// payloads stream through.
class FwMetaParser
{
public:
    FwMetaParser(const FwParserCallbacks *callbacks, void *user);
    FwMetaParser(const FwMetaParser &) = delete;
    FwMetaParser &operator=(const FwMetaParser &) = delete;

    // 0, or a negative parse code; after an error every call answers it again.
    int feed(const unsigned char *data, size_t size);
    // The metafile has ended: 0, or -213 when the end record was not read.
    int finish();

    bool isComplete() const { return m_state == State::End; }

private:
    enum class State {
        Header,
        RecordHeader,
        OptionData,
        SkipRecord,
        DataPrefixHead,
        DataPrefixRest,
        DataContent,
        DataGap,
        DataSuffix,
        EncPrefixHead,
        EncPrefixRest,
        EncPayload,
        EncTag,
        End,
    };

    static constexpr size_t BufferSize = 120;

    size_t take(const unsigned char *&p, const unsigned char *end, quint64 want);
    bool gather(const unsigned char *&p, const unsigned char *end, size_t need);
    void enter(State state);

    int onHeader();
    int onRecordHeader();
    int onOption();
    int onDataPrefixHead();
    int onDataPrefix();
    int onDataSuffix();
    int onEncPrefixHead();
    int onEncPrefix();
    int recordDone(bool endRecord);
    int leaveSection();

    const FwParserCallbacks *m_cb;
    void *m_user;
    State m_state = State::Header;
    int m_error = 0;

    unsigned char m_buf[BufferSize];
    size_t m_bufLen = 0;

    // The current record (innermost one inside an encrypted section).
    quint16 m_type = 0;
    bool m_critical = false;
    quint32 m_size = 0;
    quint64 m_recLeft = 0;  // bytes of the record's data still to come
    quint64 m_partLeft = 0; // bytes of the current streamed part still to come

    FwDataBlockPrefix m_prefix;
    FwHash m_hash;

    // The encrypted section whose records in clear are being read.
    bool m_inSection = false;
    quint64 m_sectionLeft = 0;
    quint64 m_encAfterClear = 0;
    quint32 m_encPayload = 0;
    quint16 m_encTag = 0;
};
