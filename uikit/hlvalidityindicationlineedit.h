#pragma once

#include "uikit/hllineedit.h"

// A line edit that shows its text dark green while it is valid and dark red
// while it is not. The first evaluation only colours; later changes of the
// validity are announced.
class HLValidityIndicationLineEdit : public HLLineEdit
{
    Q_OBJECT
public:
    explicit HLValidityIndicationLineEdit(QWidget *parent = nullptr);

    bool isValid() const { return m_valid; }
    virtual bool isTextValid(const QString &text) const;

Q_SIGNALS:
    void validStateChanged(bool valid);

public Q_SLOTS:
    void checkText();

private:
    bool m_valid = false;
    bool m_evaluated = false;
};
