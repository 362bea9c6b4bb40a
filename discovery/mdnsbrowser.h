#pragma once

#include <QHash>
#include <QNetworkInterface>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include "discovery/mdnsmessage.h"
#include "discovery/mdnsservice.h"
#include "xwmeas/xwclock.h"

namespace Mdns {

class Cache;
class Server;

// Browses one service type (RFC 6763 section 4): asks for its instances at
// once, then after 1, 2, 4 ... seconds up to one hour (RFC 6762 section 5.2),
// asks at once for whatever an instance still lacks (SRV, TXT, the host's
// address), and reports each instance once its SRV and TXT records are known,
// together with the interface it was heard on. An instance is removed when
// its PTR or SRV record leaves the cache (goodbye or expiry).
class Browser : public QObject
{
    Q_OBJECT

public:
    // type: "_norvel-rovas-mb._tcp.local." (a missing final dot is added).
    // Without a cache the browser keeps its own, on the same clock. The clock
    // decides when a question may be asked again.
    Browser(Server *server, const QByteArray &type, Cache *cache = nullptr, QObject *parent = nullptr,
            const XwMeas::Clock *clock = XwMeas::Clock::system());

    QByteArray type() const { return m_type; }
    bool isActive() const { return m_active; }
    QList<Service> services() const;

public Q_SLOTS:
    // Reports every known service as removed, forgets them and what the cache
    // held of them, and browses again from the first query on.
    void restart();
    // Sends nothing more and reports nothing more until restart().
    void stop();

Q_SIGNALS:
    void serviceAdded(const Mdns::Service &service, const QNetworkInterface &netIface);
    void serviceUpdated(const Mdns::Service &service, const QNetworkInterface &netIface);
    void serviceRemoved(const Mdns::Service &service);

private:
    struct Known
    {
        Service service;
        int interfaceIndex = 0;
    };

    void onMessageReceived(const Message &message);
    void onRecordExpired(const Record &record);
    void onShouldQuery(const Record &record);
    void onInterfacesChanged();
    void browseNow();
    void evaluate(const QByteArray &instance, int interfaceIndex);
    bool isInstanceName(const QByteArray &name) const;
    bool hasPointerTo(const QByteArray &instance) const;
    void ask(const QByteArray &name, quint16 type);
    void flushQuestions();

    QPointer<Server> m_server;
    Cache *m_cache;
    QByteArray m_type;
    bool m_active = true;
    QHash<QByteArray, Known> m_known; // by instance name key
    QTimer m_browseTimer{this}; // a child, so that it moves along to another thread
    int m_interval = 1000;
    QList<Query> m_pending;
    QHash<QByteArray, qint64> m_lastAsked; // "type/name" key -> clock ms
    const XwMeas::Clock *m_clock;
};

} // namespace Mdns
