#include "uikit/hlipv4addredit.h"

#include <QRegularExpressionValidator>

#include "uikit/hlhostaddresschecker.h"
#include "xwmeas/xwipv4.h"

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
    quint32 value = 0;
    return XwMeas::XwIPv4::parse(text, value) ? QHostAddress(value) : QHostAddress();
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
