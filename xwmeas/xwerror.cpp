/*
 * Builds error values and merges them so that the first failure is kept.
 */
#include "xwmeas/xwerror.h"

namespace XwMeas {

// An empty message leaves the list empty, so text is empty instead of one blank entry.
XwError::XwError(int code, const QString &type, const QString &message)
    : m_code(code), m_type(type), m_messages(message.isEmpty() ? QStringList() : QStringList{message})
{
}

XwError::XwError(int code, const QString &type, const QStringList &messages)
    : m_code(code), m_type(type), m_messages(messages)
{
}

QString XwError::text() const
{
    return m_messages.join(QLatin1Char(' '));
}

void XwError::add(const XwError &other)
{
    if (isSuccess() && other.isError())
        *this = other;
}

} // namespace XwMeas
