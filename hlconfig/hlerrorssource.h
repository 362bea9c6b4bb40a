#pragma once

#include <QList>
#include <QObject>

#include "xwmeas/xwerror.h"

// The errors an object of the document currently has, for display.
class HLErrorsSource : public QObject
{
    Q_OBJECT
public:
    explicit HLErrorsSource(QObject *parent = nullptr);

    const QList<XwError> &errors() const { return m_errors; }
    bool isEmpty() const { return m_errors.isEmpty(); }
    void addError(const XwError &err);
    void clear();

Q_SIGNALS:
    void errorsChanged();

private:
    QList<XwError> m_errors;
};
