#pragma once

#include <QValidator>

#include <optional>

// A validator that never refuses a keystroke and never repairs text: what it
// cannot accept is Intermediate, so the edit keeps it exactly as typed, shows
// it as invalid (see HLValidityIndicationLineEdit) and an item delegate will
// not commit it. A person who typed one digit too many sees the mistake
// instead of a quietly shortened number.
class HLValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const final;
    // Deliberately nothing: the item delegates call fixup() on Return.
    void fixup(QString &input) const final;

    virtual bool isAcceptable(const QString &text) const = 0;
    // What the field takes, for its tooltip ("Allowed: 0 … 99999").
    virtual QString allowedText() const = 0;

    static QString allowedRange(const QString &low, const QString &high);
};

// A number from `minimum` to `maximum` with at most `decimals` digits after
// the decimal point (whole numbers for 0). The locale's decimal point and
// the dot are both taken; group separators and exponents are not, so a
// typed text has one reading only. A special text, when set, stands for
// the minimum.
class HLNumberValidator : public HLValidator
{
    Q_OBJECT
public:
    explicit HLNumberValidator(QObject *parent = nullptr);

    void setRange(double minimum, double maximum);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }
    void setSpecialValueText(const QString &text) { m_specialText = text; }
    QString specialValueText() const { return m_specialText; }

    // The number the text spells, in range or not; nothing for other text.
    std::optional<double> parse(const QString &text) const;
    // The text for `value` in the current locale, with `decimals` digits.
    QString textFromValue(double value) const;

    bool isAcceptable(const QString &text) const override;
    QString allowedText() const override;

private:
    double m_minimum = -9999.0;
    double m_maximum = 9999.0;
    int m_decimals = 0;
    QString m_specialText;
};

// Text of at most `maxBytes` bytes in UTF-8, for fields the module stores in
// a fixed number of bytes: anything longer would be cut when written.
class HLUtf8SizeValidator : public HLValidator
{
    Q_OBJECT
public:
    HLUtf8SizeValidator(int maxBytes, QObject *parent = nullptr);

    bool isAcceptable(const QString &text) const override;
    QString allowedText() const override;

private:
    int m_maxBytes;
};
