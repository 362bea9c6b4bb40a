#include "uikit/hlvalidityindicationlineedit.h"

#include <QValidator>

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
    QString copy = text;
    int pos = 0;
    return v->validate(copy, pos) == QValidator::Acceptable;
}

void HLValidityIndicationLineEdit::checkText()
{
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
