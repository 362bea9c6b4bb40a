#pragma once

#include <QCoreApplication>
#include <QSharedPointer>
#include <QThread>
#include <QtTest>

#include "discovery/netautodiscoveryrecord.h"
#include "discovery/netautodiscoveryserver.h"
#include "discovery/netautodiscoveryserverlist.h"
#include "modlink/zvdeviceresolver.h"
#include "tests/modlink/zvsimprocess.h"

// Simulated modules that announce themselves by multicast DNS, and the
// discovery that hears them, running in a worker thread as the application
// runs it. Needs the private network namespace of scripts/netns-lo.
class AnnouncedModules
{
public:
    // Instance names and serials carry the process id: other tests in the
    // same namespace may announce modules of their own.
    static QString tag() { return QString::number(QCoreApplication::applicationPid()); }
    static QString name(const QString &base) { return base + QLatin1Char(' ') + tag(); }
    static QString serial(const QString &base) { return base + QLatin1Char('-') + tag(); }

    ~AnnouncedModules() { stop(); }

    // Starts discovery once per process (the list of servers is
    // process-wide).
    void startDiscovery()
    {
        if (m_discovery)
            return;
        m_discovery.reset(new XwMeas::NetAutodiscoveryServer);
        for (const XwMeas::NetAutodiscoveryServiceType *type : XwMeas::ZvDeviceResolver::instance()->serviceTypes())
            m_discovery->addServiceType(type);
        XwMeas::NetAutodiscoveryServerList::instance()->addServer(m_discovery);
        m_discovery->moveToThread(&m_worker);
        m_worker.start(QThread::LowPriority);
    }

    // `modules` as "ADDR:PORT,serial=...,name=..." values of the simulator.
    bool announce(const QStringList &modules) { return sim.start(modules, {QStringLiteral("--announce")}); }

    // Whether discovery currently lists every one of `names`.
    static bool listed(const QStringList &names)
    {
        QStringList seen;
        for (const auto &record : XwMeas::NetAutodiscoveryServerList::instance()->records())
            seen << record->instanceName();
        for (const QString &name : names) {
            if (!seen.contains(name))
                return false;
        }
        return true;
    }

    void stop()
    {
        sim.stop();
        if (!m_discovery)
            return;
        XwMeas::NetAutodiscoveryServerList::instance()->stop();
        QTRY_VERIFY_WITH_TIMEOUT(m_discovery->isStopped(), 15000);
        QMetaObject::invokeMethod(m_discovery.data(), [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
        QVERIFY(m_worker.wait(15000));
        m_discovery.reset();
    }

    ZvSimProcess sim;

private:
    QSharedPointer<XwMeas::NetAutodiscoveryServer> m_discovery;
    QThread m_worker;
};
