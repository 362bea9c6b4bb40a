/*
 * Declares a checkable button drawn as a light. Its two on and two off colours are the gradient
 * stops used by paintEvent and are exposed as properties, as is blinkInterval, the length in
 * milliseconds of each on and off phase of a blink.
 */
#pragma once

#include <QAbstractButton>
#include <QColor>

class QTimer;

// A round light. Checked means lit; blink() flashes it once (one interval on,
// one off), and a request that arrives during a blink adds exactly one more.
class QLedIndicator : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor onColor1 READ onColor1 WRITE setOnColor1)
    Q_PROPERTY(QColor offColor1 READ offColor1 WRITE setOffColor1)
    Q_PROPERTY(QColor onColor2 READ onColor2 WRITE setOnColor2)
    Q_PROPERTY(QColor offColor2 READ offColor2 WRITE setOffColor2)
    Q_PROPERTY(int blinkInterval READ blinkInterval WRITE setBlinkInterval)
public:
    explicit QLedIndicator(int size, QWidget *parent = nullptr);

    QColor onColor1() const { return m_onColor1; }
    QColor offColor1() const { return m_offColor1; }
    QColor onColor2() const { return m_onColor2; }
    QColor offColor2() const { return m_offColor2; }
    int blinkInterval() const { return m_blinkInterval; }
    bool isBlinking() const { return m_blinking; }

    void setOnColor1(const QColor &color);
    void setOffColor1(const QColor &color);
    void setOnColor2(const QColor &color);
    void setOffColor2(const QColor &color);
    void setBlinkInterval(int ms);

public Q_SLOTS:
    void blink();
    void blinkOff();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Each "1" colour is the gradient stop at the corner the light's gradient is centred on; each
    // "2" colour is the stop 1500 units away.
    QColor m_onColor1{0, 255, 0};
    QColor m_offColor1{0, 28, 0};
    QColor m_onColor2{0, 192, 0};
    QColor m_offColor2{0, 128, 0};
    int m_blinkInterval = 200;
    // True from blink() until the off phase ends; isBlinking reports it.
    bool m_blinking = false;
    // Set by a blink() that arrives during a blink; it starts exactly one more once the current
    // blink ends.
    bool m_blinkAgain = false;
    QTimer *m_blinkTimer;
};
