#pragma once

#include <QByteArray>
#include <QString>

struct _modbus;
struct _modbus_mapping_t;
class ZvSimModule;

// Turns the Modbus requests to one simulated module into the bytes of their
// answers: the command window, the boot-mode registers and the register
// tables. The library builds the answers; it sends them into a socket pair
// of the responder's own, from which they are taken, so that the server
// decides when and how fast they go out to the client.
class ZvSimResponder
{
public:
    explicit ZvSimResponder(ZvSimModule &module);
    ~ZvSimResponder();
    ZvSimResponder(const ZvSimResponder &) = delete;
    ZvSimResponder &operator=(const ZvSimResponder &) = delete;

    // False with a message in `error` when the library's context cannot be made.
    bool init(QString &error);
    // The answer to one whole request; empty when none could be made. With
    // `trace`, the transaction's trace line is appended to it.
    QByteArray answer(const QByteArray &request, QString *trace);

private:
    bool handleCommand(const quint8 *query, int length, QString *trace);
    bool handleBootWrite(const quint8 *query, int length, QString *trace);
    void exception(const quint8 *query, quint16 moduleError, QString *trace);
    QByteArray shortRead(const quint8 *query, int count) const;
    QByteArray takeSent();

    ZvSimModule &m_module;
    _modbus *m_ctx = nullptr;
    _modbus_mapping_t *m_map = nullptr;
    quint32 m_infoGeneration = 0; // of the information block in m_map
    int m_pair[2] = {-1, -1}; // the library writes to [0]; answers are read from [1]
};
