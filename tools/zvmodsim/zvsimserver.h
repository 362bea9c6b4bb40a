#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <thread>

#include "tools/zvmodsim/zvsimmodule.h"

struct _modbus;
struct _modbus_mapping_t;

// Serves one simulated module over Modbus TCP on its own address and port,
// in a thread of its own, so that a slow module never holds up the others.
// Any number of clients may be connected at once.
class ZvSimServer
{
public:
    using Output = std::function<void(const QString &line)>;

    ZvSimServer(std::unique_ptr<ZvSimModule> module, bool trace, Output output);
    ~ZvSimServer();

    // Binds and listens; false with a message in `error` on failure.
    bool listen(QString &error);
    quint16 port() const { return m_module->port(); }
    const ZvSimModule &module() const { return *m_module; }
    void start();

private:
    void run();
    int receive(int fd, quint8 *adu);
    void serve(int fd, const quint8 *query, int length, int &transactions);
    bool handleCommand(const quint8 *query, int length, QString *trace);
    bool handleBootWrite(const quint8 *query, int length, QString *trace);
    void sendShortRead(int fd, const quint8 *query, int count);
    void exception(const quint8 *query, quint16 moduleError, QString *trace);

    std::unique_ptr<ZvSimModule> m_module;
    bool m_trace = false;
    Output m_output;
    _modbus *m_ctx = nullptr;
    _modbus_mapping_t *m_map = nullptr;
    int m_listenFd = -1;
    std::thread m_thread;
};
