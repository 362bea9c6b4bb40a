/*
 * Colours the edit by its validator's verdict and keeps its tooltip on the validator's rule. Every
 * textChanged runs checkText. It refreshes the allowed text and asks isTextValid. It restyles only
 * on its first run or when the verdict differs from the stored one, and it emits validStateChanged
 * only after that first run.
 */
#include "uikit/hlvalidityindicationlineedit.h"

#include <QEvent>
#include <QValidator>

#include "uikit/hlvalidator.h"

HLValidityIndicationLineEdit::HLValidityIndicationLineEdit(QWidget *parent)
    : HLLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &HLValidityIndicationLineEdit::checkText);
}

bool HLValidityIndicationLineEdit::isTextValid(const QString &text) const
{
    const QValidator *v = validator();
    if (!v)
        return true;
    // validate() may change the text and position it is given, so it works on a copy and the shown
    // text is never touched. Only Acceptable counts as valid; Intermediate text is shown red.
    QString copy = text;
    int pos = 0;
    return v->validate(copy, pos) == QValidator::Acceptable;
}

QString HLValidityIndicationLineEdit::allowedText() const
{
    const auto *rule = qobject_cast<const HLValidator *>(validator());
    return rule ? rule->allowedText() : QString();
}

void HLValidityIndicationLineEdit::updateAllowedText()
{
    const QString allowed = allowedText();
    if (allowed.isEmpty())
        return; // a tooltip set by the owner stays
    setToolTip(allowed);
    setAccessibleDescription(allowed);
}

void HLValidityIndicationLineEdit::checkText()
{
    updateAllowedText();
    const bool valid = isTextValid(text());
    if (m_evaluated && valid == m_valid)
        return;
    m_valid = valid;
    setStyleSheet(valid ? QStringLiteral("QLineEdit { color: darkGreen }")
                        : QStringLiteral("QLineEdit { color: darkRed }"));
    if (m_evaluated)
        emit validStateChanged(valid);
    m_evaluated = true;
}

void HLValidityIndicationLineEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateAllowedText();
    HLLineEdit::changeEvent(event);
}
