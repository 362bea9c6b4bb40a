/*
 * Forwards range, decimals and special text to its number validator and checks the text again
 * after each change, reads numbers back through that same validator, steps the shown value from
 * arrow and page keys, and reserves text margins in which paintEvent draws the prefix and suffix.
 * The validator is the only store of those settings, so the edit's reading of a number and its
 * validity check always agree. Margins are recomputed on every prefix, suffix or font change.
 */
#include "uikit/hlnumberedit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <limits>
#include <optional>

#include "uikit/hlvalidator.h"

HLNumberEdit::HLNumberEdit(QWidget *parent)
    : HLValidityIndicationLineEdit(parent)
    , m_validator(new HLNumberValidator(this))
{
    // The validator is the edit's child and is also kept in m_validator for its number-specific
    // calls.
    setValidator(m_validator);
    checkText();
}

void HLNumberEdit::setRange(double minimum, double maximum)
{
    m_validator->setRange(minimum, maximum);
    checkText();
}

void HLNumberEdit::setMinimum(double minimum)
{
    // The maximum is raised to the new minimum when needed: range 0 … 10 and setMinimum(20) give
    // 20 … 20.
    setRange(minimum, qMax(minimum, maximum()));
}

void HLNumberEdit::setMaximum(double maximum)
{
    // Likewise the minimum is lowered: range 0 … 10 and setMaximum(-5) give -5 … -5.
    setRange(qMin(minimum(), maximum), maximum);
}

double HLNumberEdit::minimum() const
{
    return m_validator->minimum();
}

double HLNumberEdit::maximum() const
{
    return m_validator->maximum();
}

void HLNumberEdit::setDecimals(int decimals)
{
    m_validator->setDecimals(decimals);
    checkText();
}

int HLNumberEdit::decimals() const
{
    return m_validator->decimals();
}

void HLNumberEdit::setSpecialValueText(const QString &text)
{
    m_validator->setSpecialValueText(text);
    checkText();
}

QString HLNumberEdit::specialValueText() const
{
    return m_validator->specialValueText();
}

void HLNumberEdit::setPrefix(const QString &prefix)
{
    m_prefix = prefix;
    updateMargins();
}

void HLNumberEdit::setSuffix(const QString &suffix)
{
    m_suffix = suffix;
    updateMargins();
}

bool HLNumberEdit::hasNumber() const
{
    return m_validator->parse(text()).has_value();
}

double HLNumberEdit::value() const
{
    return m_validator->parse(text()).value_or(0.0);
}

int HLNumberEdit::intValue() const
{
    const double v = value();
    // Values beyond int saturate at its limits; inside them lround rounds halves away from zero,
    // so 2.5 gives 3 and -2.5 gives -3.
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(std::lround(v));
}

QString HLNumberEdit::textFromValue(double value) const
{
    return m_validator->textFromValue(value);
}

void HLNumberEdit::setValue(double value)
{
    setText(textFromValue(value));
}

void HLNumberEdit::stepBy(int steps)
{
    const std::optional<double> current = m_validator->parse(text());
    if (!current)
        return;
    // From the value as shown, so 0.874841 shown as 0.875 steps to 0.876.
    const double scale = std::pow(10.0, decimals());
    const double shown = std::round(*current * scale) / scale;
    // The sum is clamped to the range: 0.95 in 0 … 1 stepped once by 0.1 gives 1.05 and then 1.
    const double next = qBound(minimum(), shown + steps * m_step, maximum());
    setValue(std::round(next * scale) / scale);
    // With the new text selected, the next typed digit replaces it.
    selectAll();
}

void HLNumberEdit::keyPressEvent(QKeyEvent *event)
{
    // Only keys without modifiers (the keypad flag aside) step, so Ctrl+Up and the like reach the
    // base class; a read-only edit never steps.
    if (!isReadOnly() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        int steps = 0;
        switch (event->key()) {
        case Qt::Key_Up: steps = 1; break;
        case Qt::Key_Down: steps = -1; break;
        // Page keys move ten single steps, e.g. 5 per press with a step of 0.5.
        case Qt::Key_PageUp: steps = 10; break;
        case Qt::Key_PageDown: steps = -10; break;
        default: break;
        }
        if (steps != 0) {
            stepBy(steps);
            event->accept();
            return;
        }
    }
    HLValidityIndicationLineEdit::keyPressEvent(event);
}

void HLNumberEdit::updateMargins()
{
    const QFontMetrics metrics(font());
    // Half a space separates each affix from the number, and only when there is an affix at all.
    const int gap = m_prefix.isEmpty() && m_suffix.isEmpty() ? 0 : metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
    // The margins keep the typed text clear of the areas where paintEvent draws the affixes; a
    // suffix "mV" reserves its own width plus the gap on the right.
    setTextMargins(m_prefix.isEmpty() ? 0 : metrics.horizontalAdvance(m_prefix) + gap, 0,
                   m_suffix.isEmpty() ? 0 : metrics.horizontalAdvance(m_suffix) + gap, 0);
    // The margins feed sizeHint, so the layout is asked to query it again.
    updateGeometry();
    update();
}

QSize HLNumberEdit::sizeHint() const
{
    // Room for the range's longest number, as a spin box would have.
    QSize hint = HLValidityIndicationLineEdit::sizeHint();
    const QFontMetrics metrics(font());
    // textFromValue applies the set decimals and the special text for the minimum, so the wider of
    // the two limits as shown decides, plus two widths of 'x'; for -9999 … 9999 at 2 decimals
    // "-9999.00" is measured.
    const int number = qMax(metrics.horizontalAdvance(textFromValue(minimum())),
                            metrics.horizontalAdvance(textFromValue(maximum())));
    const QMargins margins = textMargins();
    const int wanted = number + margins.left() + margins.right() + metrics.horizontalAdvance(QLatin1Char('x')) * 2;
    hint.setWidth(qMax(hint.width(), wanted));
    return hint;
}

void HLNumberEdit::paintEvent(QPaintEvent *event)
{
    // The affixes are painted over the base drawing, inside the contents rectangle, in the margins
    // reserved for them.
    HLValidityIndicationLineEdit::paintEvent(event);
    if (m_prefix.isEmpty() && m_suffix.isEmpty())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    QPainter painter(this);
    // Affixes use the placeholder colour, taken from the disabled group while the edit is
    // disabled.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::PlaceholderText));
    const QMargins margins = textMargins();
    if (!m_prefix.isEmpty())
        painter.drawText(QRect(contents.left(), contents.top(), margins.left(), contents.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, m_prefix);
    if (!m_suffix.isEmpty())
        painter.drawText(QRect(contents.right() - margins.right() + 1, contents.top(), margins.right(),
                               contents.height()),
                         Qt::AlignRight | Qt::AlignVCenter, m_suffix);
}

void HLNumberEdit::changeEvent(QEvent *event)
{
    HLValidityIndicationLineEdit::changeEvent(event);
    // A font change alters the affix widths, so the margins are measured again.
    if (event->type() == QEvent::FontChange)
        updateMargins();
}
