/*
 * Draws a checkable button as a shaded round light and runs its blink cycle. blink() turns the
 * light on and starts the single-shot timer. On the timer's first timeout blinkOff() turns it off
 * and restarts the timer; on the second it ends the blink and starts any queued one. m_blinking
 * and m_blinkAgain carry the state between these calls.
 */
#include "uikit/qledindicator.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTimer>

QLedIndicator::QLedIndicator(int size, QWidget *parent)
    : QAbstractButton(parent)
    , m_blinkTimer(new QTimer(this))
{
    setCheckable(true);
    // The height is fixed at size while the width may grow; painting uses the shorter side, so the
    // light stays round.
    setMinimumSize(size, size);
    setMaximumHeight(size);
    m_blinkTimer->setSingleShot(true);
    connect(m_blinkTimer, &QTimer::timeout, this, &QLedIndicator::blinkOff);
}

void QLedIndicator::setOnColor1(const QColor &color)
{
    m_onColor1 = color;
    update();
}

void QLedIndicator::setOffColor1(const QColor &color)
{
    m_offColor1 = color;
    update();
}

void QLedIndicator::setOnColor2(const QColor &color)
{
    m_onColor2 = color;
    update();
}

void QLedIndicator::setOffColor2(const QColor &color)
{
    m_offColor2 = color;
    update();
}

void QLedIndicator::setBlinkInterval(int ms)
{
    m_blinkInterval = ms;
}

void QLedIndicator::blink()
{
    // A request during a blink only sets a flag, so any number of them add one blink.
    if (m_blinking) {
        m_blinkAgain = true;
        return;
    }
    m_blinking = true;
    setChecked(true);
    m_blinkTimer->start(m_blinkInterval);
}

void QLedIndicator::blinkOff()
{
    // The first timeout turns the light off and waits one more interval; the next one ends the
    // blink. With the default 200 ms a blink lasts 400 ms.
    if (isChecked()) {
        setChecked(false);
        m_blinkTimer->start(m_blinkInterval);
        return;
    }
    m_blinking = false;
    if (m_blinkAgain) {
        m_blinkAgain = false;
        blink();
    }
}

void QLedIndicator::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    update();
}

void QLedIndicator::paintEvent(QPaintEvent *)
{
    // Drawn in a 1000 x 1000 box around the centre, so it scales to any size.
    const qreal scale = qMin(width(), height()) / 1000.0;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(scale, scale);
    p.setPen(QPen(Qt::black, 1));

    const QColor ringLight(224, 224, 224);
    const QColor ringDark(28, 28, 28);

    // The outer disc is light at the top left and dark at the bottom right. The inner disc of
    // radius 450 reverses this, leaving a 50-unit ring.
    QRadialGradient outer(QPointF(-500, -500), 1500, QPointF(-500, -500));
    outer.setColorAt(0, ringLight);
    outer.setColorAt(1, ringDark);
    p.setBrush(outer);
    p.drawEllipse(QPointF(0, 0), 500, 500);

    QRadialGradient inner(QPointF(500, 500), 1500, QPointF(500, 500));
    inner.setColorAt(0, ringLight);
    inner.setColorAt(1, ringDark);
    p.setBrush(inner);
    p.drawEllipse(QPointF(0, 0), 450, 450);

    const bool lit = isChecked();
    // The gradient's centre moves to the top left when lit and to the bottom right when off. The
    // first colour sits at that corner and the second 1500 units away.
    const QPointF centre = lit ? QPointF(-500, -500) : QPointF(500, 500);
    QRadialGradient light(centre, 1500, centre);
    light.setColorAt(0, lit ? m_onColor1 : m_offColor1);
    light.setColorAt(1, lit ? m_onColor2 : m_offColor2);
    p.setBrush(light);
    p.drawEllipse(QPointF(0, 0), 400, 400);
}
