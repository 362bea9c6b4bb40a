#pragma once

#include <QList>
#include <QObject>
#include <QMutex>
#include <QSharedPointer>

namespace XwMeas {

class NetAutodiscoveryRecord;
class NetAutodiscoveryServer;

// The process-wide list of discovery servers. Each server may live in another
// thread; restart and stop reach it through queued signals.
class NetAutodiscoveryServerList : public QObject
{
    Q_OBJECT
public:
    static NetAutodiscoveryServerList *instance();

    void addServer(QSharedPointer<NetAutodiscoveryServer> server);
    QList<QSharedPointer<NetAutodiscoveryServer>> servers() const;
    // The records of all servers, server by server.
    QList<QSharedPointer<NetAutodiscoveryRecord>> records() const;

Q_SIGNALS:
    void restartRequested();
    void stopRequested();

public Q_SLOTS:
    void restart();
    void stop();

private:
    NetAutodiscoveryServerList();

    mutable QMutex m_lock; // the resolver reads the list from its own thread
    QList<QSharedPointer<NetAutodiscoveryServer>> m_servers;
};

} // namespace XwMeas
