#pragma once

#include <QHostAddress>
#include <memory>

#include "uikit/hlvalidityindicationlineedit.h"

class HLHostAddressChecker;

// An edit for a dotted-quad IPv4 address. Octets may carry leading zeros
// ("192.168.000.001"), as the modules' own tools print them. Whatever is
// typed stays; text that is no address (or one the checker refuses) is red.
class HLIPv4AddrEdit : public HLValidityIndicationLineEdit
{
    Q_OBJECT
public:
    explicit HLIPv4AddrEdit(QWidget *parent = nullptr);
    ~HLIPv4AddrEdit() override;

    QHostAddress address() const;
    void setAddressChecker(HLHostAddressChecker *checker);

    bool isTextValid(const QString &text) const override;
    QString allowedText() const override;

    // The address of a text the validator accepts; leading zeros are decimal.
    static QHostAddress parse(const QString &text);

private:
    std::unique_ptr<HLHostAddressChecker> m_checker;
};
