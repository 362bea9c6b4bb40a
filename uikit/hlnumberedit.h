#pragma once

#include "uikit/hlvalidityindicationlineedit.h"

class HLNumberValidator;

// A number field in place of a spin box. A spin box clamps and cuts what is
// typed (99999 as its maximum turns a typed 100000 into 10000); this edit
// keeps the text exactly as typed, shows it red with the allowed range as
// tooltip while it is out of range or not a number, and leaves the decision
// to its owner (a disabled OK, a delegate that does not commit). Up and Down
// step by the single step, Page Up and Page Down by ten; the prefix and
// suffix are drawn beside the text, never part of it.
class HLNumberEdit : public HLValidityIndicationLineEdit
{
    Q_OBJECT
public:
    explicit HLNumberEdit(QWidget *parent = nullptr);

    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    double minimum() const;
    double maximum() const;
    // 0 for whole numbers.
    void setDecimals(int decimals);
    int decimals() const;
    void setSingleStep(double step) { m_step = step; }
    double singleStep() const { return m_step; }
    // Shown for, and typed as, the minimum.
    void setSpecialValueText(const QString &text);
    QString specialValueText() const;
    void setPrefix(const QString &prefix);
    QString prefix() const { return m_prefix; }
    void setSuffix(const QString &suffix);
    QString suffix() const { return m_suffix; }

    // Whether the text spells a number at all (in range or not).
    bool hasNumber() const;
    // The number of the text, in range or not; 0 when it is no number.
    double value() const;
    int intValue() const;
    // Shows `value` with the set decimals.
    void setValue(double value);
    QString textFromValue(double value) const;
    // One step up (or down, for a negative count) from the number shown,
    // kept within the range; nothing while the text is no number.
    void stepBy(int steps);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateMargins();

    HLNumberValidator *m_validator;
    double m_step = 1.0;
    QString m_prefix;
    QString m_suffix;
};
