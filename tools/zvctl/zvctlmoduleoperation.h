#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "commlog/zvcommissioningrecord.h"
#include "modlink/zvconnectionparams.h"
#include "modlink/zvmodbusconnection.h"
#include "xwmeas/zvmoduleinfo.h"

// One operation of a single-module command (write-config, read-config,
// reset, boot-mode) and its line in the commissioning log, as the
// configurator writes it: the link is opened and the module's identity
// read first; once the module has answered the connect, finish() appends
// the line whatever the outcome. A module that cannot be reached at all
// gets no line, as in the configurator.
class ZvctlModuleOperation
{
public:
    // Connects and reads the module's information (an error when it
    // cannot be read).
    ZvctlModuleOperation(const QString &operation, const ZvConnectionParams &params, XwError &err);

    ZvModbusConnection &link() { return *m_link; }
    // Null until the module has told its identity.
    const XwMeas::ZvModuleInfo *info() const { return m_info.get(); }

    void setImage(const QByteArray &image);
    void finish(const XwError &err);

private:
    std::unique_ptr<ZvModbusConnection> m_link;
    std::unique_ptr<XwMeas::ZvModuleInfo> m_info;
    ZvCommissioningRecord m_note;
    bool m_reached = false;
};
