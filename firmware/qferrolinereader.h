#pragma once

#include <QByteArray>

#include <functional>

// Cuts the boot utility's output into lines, with bounded memory: a line
// longer than MaxLineBytes is handed on cut at that length and the rest of
// it, up to its line end, is dropped. Output left without a final line end
// is a line too once the output has ended.
class QFerroLineReader
{
public:
    static constexpr qsizetype MaxLineBytes = 4096;
    using LineHandler = std::function<void(const QByteArray &line)>;

    void feed(const QByteArray &bytes, const LineHandler &onLine);
    // The output has ended.
    void finish(const LineHandler &onLine);

    // Bytes held back for an unfinished line (at most MaxLineBytes).
    qsizetype pendingSize() const { return m_partial.size(); }

private:
    QByteArray m_partial;
    bool m_discarding = false; // in an over-long line, up to its end
};
