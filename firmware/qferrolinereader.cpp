/*
 * Splits incoming chunks at newlines and carries an unfinished line across feed() calls in
 * m_partial. Once a line overflows, its first MaxLineBytes go out at once and m_discarding skips
 * the bytes that follow until the next newline; finish() flushes the rest.
 */
#include "firmware/qferrolinereader.h"

void QFerroLineReader::feed(const QByteArray &bytes, const LineHandler &onLine)
{
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', start);
        const qsizetype end = nl < 0 ? bytes.size() : nl;
        if (!m_discarding) {
            // Never hold more than one line's worth.
            const qsizetype room = MaxLineBytes - m_partial.size();
            m_partial.append(bytes.constData() + start, qMin(room, end - start));
            // Example: with 4000 bytes held and a 200-byte segment, room is 96, so the 4096-byte
            // line goes out now and the other 104 bytes are dropped.
            if (end - start > room) {
                onLine(m_partial);
                m_partial.clear();
                m_discarding = true;
            }
        }
        if (nl < 0)
            break;
        // An empty line between two newlines is passed on as an empty array.
        if (!m_discarding)
            onLine(m_partial);
        m_partial.clear();
        m_discarding = false;
        start = nl + 1;
    }
}

void QFerroLineReader::finish(const LineHandler &onLine)
{
    if (!m_partial.isEmpty() && !m_discarding)
        onLine(m_partial);
    m_partial.clear();
    m_discarding = false;
}
