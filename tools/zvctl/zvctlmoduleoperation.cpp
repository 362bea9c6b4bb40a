/*
 * Opens the link to one module, reads its identity and prepares the commissioning-log record that
 * finish() completes.
 */
#include "tools/zvctl/zvctlmoduleoperation.h"

#include "devops/zvcommissioningnote.h"
#include "modlink/zverrors.h"
#include "tools/zvctl/zvctltarget.h"

ZvctlModuleOperation::ZvctlModuleOperation(const QString &operation, const ZvConnectionParams &params, XwError &err)
    : m_link(ZvctlTarget::connect(params, err))
{
    // Taken from the connect result alone, so a module that connects but then fails to identify
    // itself still gets a log line.
    m_reached = err.isSuccess();
    m_info = m_link->readModuleInfo(err);
    if (err.isSuccess() && !m_info)
        err = XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::InsufficientResponseData);
    m_note = ZvCommissioningNote::forInfo(operation, m_info.get(), m_link->host());
}

void ZvctlModuleOperation::setImage(const QByteArray &image)
{
    ZvCommissioningNote::setImage(m_note, image);
}

void ZvctlModuleOperation::finish(const XwError &err)
{
    if (m_reached)
        ZvCommissioningNote::finish(m_note, err);
}
