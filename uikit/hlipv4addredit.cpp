/*
 * Marks IPv4 text valid or invalid without ever refusing a keystroke, turns accepted text into a
 * QHostAddress, and adds an optional owned checker on top of the validator, whose rule joins the
 * allowed-text hint.
 */
#include "uikit/hlipv4addredit.h"

#include <QRegularExpression>

#include "uikit/hlhostaddresschecker.h"
#include "uikit/hlvalidator.h"
#include "xwmeas/xwipv4.h"

namespace {

// The dotted-quad form, octets 0 to 255 with optional leading zeros. Text
// outside it stays as typed and is shown invalid: refusing the keystroke
// would turn "10.0.0.256" into the valid, and wrong, "10.0.0.25".
class IPv4Validator : public HLValidator
{
public:
    using HLValidator::HLValidator;

    bool isAcceptable(const QString &text) const override
    {
        static const QString octet = QStringLiteral("(?:[01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
        static const QString dot = QStringLiteral("\\.");
        static const QRegularExpression form(
            QRegularExpression::anchoredPattern(octet + dot + octet + dot + octet + dot + octet));
        return form.match(text).hasMatch();
    }

    QString allowedText() const override
    {
        return HLIPv4AddrEdit::tr("Allowed: four numbers 0 … 255 separated by dots, e.g. 192.168.0.10");
    }
};

} // namespace

HLIPv4AddrEdit::HLIPv4AddrEdit(QWidget *parent)
    : HLValidityIndicationLineEdit(parent)
{
    setValidator(new IPv4Validator(this));
    // Checked once at construction, after the validator is in place.
    checkText();
}

HLIPv4AddrEdit::~HLIPv4AddrEdit() = default;

QHostAddress HLIPv4AddrEdit::parse(const QString &text)
{
    quint32 value = 0;
    // A failed parse gives the null QHostAddress.
    return XwMeas::XwIPv4::parse(text, value) ? QHostAddress(value) : QHostAddress();
}

QHostAddress HLIPv4AddrEdit::address() const
{
    // Text shown as invalid, including text the checker refuses, gives the null address.
    return isTextValid(text()) ? parse(text()) : QHostAddress();
}

void HLIPv4AddrEdit::setAddressChecker(HLHostAddressChecker *checker)
{
    // The edit owns the checker: reset deletes the previous one, and nullptr removes the extra
    // rule; the text is checked again because isTextValid consults the checker.
    m_checker.reset(checker);
    checkText();
}

bool HLIPv4AddrEdit::isTextValid(const QString &text) const
{
    // The validator's form comes first, so parse and the checker only see dotted-quad text.
    if (!HLValidityIndicationLineEdit::isTextValid(text))
        return false;
    return !m_checker || m_checker->isAddressValid(parse(text));
}

QString HLIPv4AddrEdit::allowedText() const
{
    const QString base = HLValidityIndicationLineEdit::allowedText();
    const QString rule = m_checker ? m_checker->rule() : QString();
    // An empty rule leaves the validator's text alone; otherwise the rule goes on its own line
    // below it.
    return rule.isEmpty() ? base : base + QLatin1Char('\n') + rule;
}
