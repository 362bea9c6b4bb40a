#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "discovery/mdnsmessage.h"
#include "xwmeas/xwclock.h"

namespace Mdns {

class Cache;
class Server;

// Resolves one host name ("rovas-1.local.") to its addresses: reports those
// already cached, asks for A and AAAA records at once and again after 1, 2,
// 4 ... seconds until an answer comes, and reports every new address heard
// later (a module may change its address).
class Resolver : public QObject
{
    Q_OBJECT

public:
    // Without a cache the resolver keeps its own, on `clock`.
    Resolver(Server *server, const QByteArray &name, Cache *cache = nullptr, QObject *parent = nullptr,
             const XwMeas::Clock *clock = XwMeas::Clock::system());

    QByteArray name() const { return m_name; }
    QList<QHostAddress> addresses() const { return m_addresses; }

Q_SIGNALS:
    void resolved(const QHostAddress &address);

private:
    void onMessageReceived(const Message &message);
    void onRecordExpired(const Record &record);
    void onShouldQuery(const Record &record);
    void report(const Record &record);
    void ask();

    QPointer<Server> m_server;
    Cache *m_cache;
    QByteArray m_name;
    QList<QHostAddress> m_addresses;
    QTimer m_timer{this}; // a child, so that it moves along to another thread
    int m_interval = 1000;
};

} // namespace Mdns
