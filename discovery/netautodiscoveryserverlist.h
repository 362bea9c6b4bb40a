#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>

namespace XwMeas {

class NetAutodiscoveryServer;

// The process-wide list of discovery servers. Each server may live in another
// thread; restart and stop reach it through queued signals.
class NetAutodiscoveryServerList : public QObject
{
    Q_OBJECT
public:
    static NetAutodiscoveryServerList *instance();

    void addServer(QSharedPointer<NetAutodiscoveryServer> server);
    QList<QSharedPointer<NetAutodiscoveryServer>> servers() const { return m_servers; }

Q_SIGNALS:
    void restartRequested();
    void stopRequested();

public Q_SLOTS:
    void restart();
    void stop();

private:
    NetAutodiscoveryServerList();

    QList<QSharedPointer<NetAutodiscoveryServer>> m_servers;
};

} // namespace XwMeas
