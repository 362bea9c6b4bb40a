#include "uikit/hlipv4addredit.h"

#include <QRegularExpressionValidator>

#include "uikit/hlhostaddresschecker.h"

HLIPv4AddrEdit::HLIPv4AddrEdit(QWidget *parent)
    : HLValidityIndicationLineEdit(parent)
{
    const QString octet = QStringLiteral("(?:[01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QString dot = QStringLiteral("\\.");
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(octet + dot + octet + dot + octet + dot + octet), this));
    checkText();
}

HLIPv4AddrEdit::~HLIPv4AddrEdit() = default;

QHostAddress HLIPv4AddrEdit::parse(const QString &text)
{
    // QHostAddress would read "010" as octal; the edit means decimal.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return QHostAddress();
    quint32 value = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const uint octet = part.toUInt(&ok, 10);
        if (!ok || part.isEmpty() || part.size() > 3 || octet > 255)
            return QHostAddress();
        value = (value << 8) | octet;
    }
    return QHostAddress(value);
}

QHostAddress HLIPv4AddrEdit::address() const
{
    return isTextValid(text()) ? parse(text()) : QHostAddress();
}

void HLIPv4AddrEdit::setAddressChecker(HLHostAddressChecker *checker)
{
    m_checker.reset(checker);
    checkText();
}

bool HLIPv4AddrEdit::isTextValid(const QString &text) const
{
    if (!HLValidityIndicationLineEdit::isTextValid(text))
        return false;
    return !m_checker || m_checker->isAddressValid(parse(text));
}
