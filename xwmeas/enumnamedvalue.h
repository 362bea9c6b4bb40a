#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace XwMeas {

// A value of a family of named enumerations: a stateless singleton with a
// stable id (what files store) and a translatable display text. Values are
// compared by pointer identity.
template <typename IdType>
class EnumNamedValue
{
public:
    virtual IdType id() const = 0;
    virtual QString displayName() const = 0;
    virtual ~EnumNamedValue() = default;

protected:
    EnumNamedValue() = default;
    EnumNamedValue(const EnumNamedValue &) = delete;
    EnumNamedValue &operator=(const EnumNamedValue &) = delete;
};

// The common shape of a family value: id and display text given once; the
// display text is translated in the family's own context.
class EnumNamedValueText : public EnumNamedValue<QString>
{
public:
    QString id() const override { return QString::fromLatin1(m_id); }
    QString displayName() const override { return QCoreApplication::translate(m_context, m_text); }

    // The untranslated display text.
    QString sourceText() const { return QString::fromUtf8(m_text); }

protected:
    EnumNamedValueText(const char *context, const char *id, const char *text)
        : m_context(context), m_id(id), m_text(text)
    {
    }

private:
    const char *m_context;
    const char *m_id;
    const char *m_text;
};

// Finds the value with exactly this id (case-sensitive) in a family list;
// null when none matches, so the caller applies its own default.
template <typename T>
const T *enumById(const QList<const T *> &list, const QString &id)
{
    for (const T *value : list) {
        if (value->id() == id)
            return value;
    }
    return nullptr;
}

// The same with the caller's default folded in.
template <typename T>
const T *enumById(const QList<const T *> &list, const QString &id, const T *fallback)
{
    const T *found = enumById(list, id);
    return found ? found : fallback;
}

} // namespace XwMeas
