#pragma once

#include <QCommandLineParser>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

#include "devops/zvdeviceopresult.h"
#include "xwmeas/xwerror.h"

class HLConfig;
class HLConfigDevice;
class ZvDevicesConCtrl;

// What the commands over a configuration document share: DOC, --device
// and --open-timeout; the document, the connection controller and the
// background machinery the program itself uses, without widgets; and the
// per-module JSON answer.
class ZvctlModulesSession
{
public:
    ZvctlModulesSession();
    ~ZvctlModulesSession();

    // Adds the shared options to `parser`, parses and loads DOC. Returns -1
    // to go on, else the exit code (usage error or load failure).
    int start(QCommandLineParser &parser, const QStringList &arguments, const QString &command);

    HLConfig *document() const { return m_doc.get(); }
    ZvDevicesConCtrl *controller() const { return m_ctrl.get(); }
    // The entries chosen by --device, or every enabled entry in tree order.
    const QList<HLConfigDevice *> &devices() const { return m_devices; }
    int openTimeoutMs() const { return m_openTimeoutMs; }

    // Opens the connection for the chosen entries and waits until each has
    // settled.
    void openConnection();
    // Closes the connection and stops every background thread.
    void shutDown();

    // {"operation": id, "modules": [...]} on stdout; exit 1 with the first
    // failing module's error line when any failed, or with `err`.
    static int report(const QString &operationId, const ZvDeviceOpResults &results, const XwError &err);
    static QJsonObject moduleJson(const ZvDeviceOpResult &result);
    static QJsonValue errorJson(const XwError &err);

private:
    std::unique_ptr<HLConfig> m_doc;
    std::unique_ptr<ZvDevicesConCtrl> m_ctrl;
    QList<HLConfigDevice *> m_devices;
    int m_openTimeoutMs = 5000;
    bool m_started = false;
};
