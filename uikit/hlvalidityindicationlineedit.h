#pragma once

#include "uikit/hllineedit.h"

// A line edit that shows its text dark green while it is valid and dark red
// while it is not. The first evaluation only colours; later changes of the
// validity are announced. Its tooltip says what the field allows, so red
// text always comes with the rule it breaks.
class HLValidityIndicationLineEdit : public HLLineEdit
{
    Q_OBJECT
public:
    explicit HLValidityIndicationLineEdit(QWidget *parent = nullptr);

    bool isValid() const { return m_valid; }
    virtual bool isTextValid(const QString &text) const;
    // What the field takes; by default what an HLValidator says, else nothing.
    virtual QString allowedText() const;

Q_SIGNALS:
    void validStateChanged(bool valid);

public Q_SLOTS:
    void checkText();

protected:
    void changeEvent(QEvent *event) override;
    // Shows allowedText() again, for rules that changed or a new language.
    void updateAllowedText();

private:
    bool m_valid = false;
    bool m_evaluated = false;
};
