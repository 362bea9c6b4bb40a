#pragma once

#include <QList>
#include <QObject>

namespace XwMeas {

class NetAutodiscoveryServiceType;

// Keeps the records of announced modules of its service types. The multicast
// DNS side comes with autodiscovery; this holds the types and the run state.
class NetAutodiscoveryServer : public QObject
{
    Q_OBJECT
public:
    explicit NetAutodiscoveryServer(QObject *parent = nullptr);

    void addServiceType(const NetAutodiscoveryServiceType *type);
    QList<const NetAutodiscoveryServiceType *> serviceTypes() const { return m_types; }
    bool isStopped() const { return m_stopped; }

Q_SIGNALS:
    void serverStopped();

public Q_SLOTS:
    void restart();
    void stop();

private:
    QList<const NetAutodiscoveryServiceType *> m_types;
    bool m_stopped = false;
};

} // namespace XwMeas
