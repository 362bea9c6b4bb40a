#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace XwMeas {

// The error value of the whole system. Fallible operations take one as their
// last argument and do nothing once it holds an error, so the first failure
// of a sequence is the one that gets reported.
class XwError
{
public:
    XwError() = default;
    XwError(int code, const QString &type, const QString &message);
    XwError(int code, const QString &type, const QStringList &messages);

    int code() const { return m_code; }
    QString type() const { return m_type; }
    QStringList messages() const { return m_messages; }

    bool isSuccess() const { return m_code == 0; }
    bool isError() const { return m_code != 0; }

    // The messages joined with one blank.
    QString text() const;

    // Keeps the first failure: takes `other` only while this is a success.
    void add(const XwError &other);
    XwError &operator+=(const XwError &other)
    {
        add(other);
        return *this;
    }

    void clear() { *this = XwError(); }

    bool operator==(const XwError &other) const = default;

private:
    int m_code = 0;
    QString m_type;
    QStringList m_messages;
};

} // namespace XwMeas

// The error value is spoken of everywhere; spare callers the namespace.
using XwError = XwMeas::XwError;

Q_DECLARE_METATYPE(XwMeas::XwError)
