#pragma once

#include <QByteArray>

#include <chrono>

// One client of a simulated module: its non-blocking socket, the bytes of
// requests that have arrived so far and the answer still going out. Nothing
// here waits: a request that arrives a byte at a time, or an answer held back
// by the module's latency or sent a byte at a time, is only state, so the
// server can serve every other client meanwhile.
class ZvSimConnection
{
public:
    using Clock = std::chrono::steady_clock;
    enum class Request { None, Complete, Malformed };

    // `id` names the connection in the trace.
    ZvSimConnection(int fd, int id, Clock::time_point now);
    ~ZvSimConnection(); // closes the socket
    ZvSimConnection(const ZvSimConnection &) = delete;
    ZvSimConnection &operator=(const ZvSimConnection &) = delete;

    int fd() const { return m_fd; }
    int id() const { return m_id; }
    // The poll events worth waiting for.
    short events() const;

    // Takes in what has arrived; false when the client has gone.
    bool receive(Clock::time_point now);
    // The next whole request (a Modbus TCP frame) out of what has arrived.
    Request takeRequest(QByteArray &adu);

    // Queues an answer: its first byte goes out at `at`, the others `dripMs`
    // apart (all at once for 0).
    void answer(const QByteArray &adu, Clock::time_point at, int dripMs);
    bool answering() const { return !m_answer.isEmpty(); }
    // Sends what is due; false when the client has gone.
    bool send(Clock::time_point now);

    // With nothing going out and nothing arriving for `idleTimeoutMs` (0:
    // never), the connection has served its purpose.
    bool idle(Clock::time_point now, int idleTimeoutMs) const;
    // When send() or idle() next has something to do; max() for never.
    Clock::time_point nextDeadline(int idleTimeoutMs) const;

    int transactions = 0;
    // The answer going out is to a reset that takes the module offline.
    bool offlineAfterAnswer = false;

private:
    int m_fd;
    int m_id;
    QByteArray m_input;
    QByteArray m_answer;
    qsizetype m_sent = 0;
    int m_dripMs = 0;
    Clock::time_point m_nextSend;
    bool m_blocked = false; // the socket's buffer was full at the last send
    Clock::time_point m_lastActivity;
};
