/*
 * Collects failing errors and emits errorsChanged only when the list changes; adding a success or
 * clearing an empty list emits nothing.
 */
#include "hlconfig/hlerrorssource.h"

HLErrorsSource::HLErrorsSource(QObject *parent)
    : QObject(parent)
{
}

void HLErrorsSource::addError(const XwError &err)
{
    if (err.isSuccess())
        return;
    m_errors.append(err);
    Q_EMIT errorsChanged();
}

void HLErrorsSource::clear()
{
    if (m_errors.isEmpty())
        return;
    m_errors.clear();
    Q_EMIT errorsChanged();
}
