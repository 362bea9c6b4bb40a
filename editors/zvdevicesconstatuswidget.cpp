/*
 * Shows a labelled LED that sums up the connection controller's per-device states. Each state or
 * tracking change from the controller recomputes four counts and picks the LED colours from them.
 * The LED is checked only while the controller is active, and the counts are listed in the
 * tooltip.
 */
#include "editors/zvdevicesconstatuswidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "devops/zvdevicesconctrl.h"
#include "uikit/qledindicator.h"

ZvDevicesConStatusWidget::ZvDevicesConStatusWidget(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_led(new QLedIndicator(24, this))
{
    setFixedSize(146, 26);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->addWidget(m_label);
    layout->addWidget(m_led);
    m_led->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_led->setFocusPolicy(Qt::NoFocus);
    m_label->setText(tr("Connection Status"));
    updateDevsStatus();
}

void ZvDevicesConStatusWidget::setConCtrl(ZvDevicesConCtrl *conCtrl)
{
    // Disconnecting every signal of the old controller keeps it from refreshing this widget after
    // it is replaced.
    if (m_conCtrl)
        disconnect(m_conCtrl, nullptr, this, nullptr);
    m_conCtrl = conCtrl;
    if (m_conCtrl) {
        connect(m_conCtrl, &ZvDevicesConCtrl::devConStateChanged, this, &ZvDevicesConStatusWidget::updateDevsStatus);
        connect(m_conCtrl, &ZvDevicesConCtrl::devConTrackActiveChanged, this, &ZvDevicesConStatusWidget::updateDevsStatus);
    }
    updateDevsStatus();
}

// The first match wins: any error gives red, then any device in progress gives blue, all connected
// gives green, some connected gives blue, and nothing connected gives grey. For example, 3
// connected and 1 disconnected with no errors or progress give blue; 3 connected and 0
// disconnected give green.
QPair<QColor, QColor> ZvDevicesConStatusWidget::ledColors(qsizetype connected, qsizetype inProgress,
                                                          qsizetype errors, qsizetype disconnected)
{
    const QPair<QColor, QColor> red{QColor(255, 0, 0), QColor(192, 0, 0)};
    const QPair<QColor, QColor> blue{QColor(0, 0, 255), QColor(0, 0, 192)};
    const QPair<QColor, QColor> green{QColor(0, 255, 0), QColor(0, 192, 0)};
    const QPair<QColor, QColor> grey{QColor(169, 169, 169), QColor(100, 100, 100)};
    if (errors > 0)
        return red;
    if (inProgress > 0)
        return blue;
    if (disconnected == 0 && connected > 0)
        return green;
    if (connected > 0)
        return blue;
    return grey;
}

void ZvDevicesConStatusWidget::updateDevsStatus()
{
    // Without a controller all counts are zero, which leaves the LED grey and unchecked.
    const qsizetype connected = m_conCtrl ? m_conCtrl->connectedDevices().size() : 0;
    const qsizetype progress = m_conCtrl ? m_conCtrl->inProgressDevices().size() : 0;
    const qsizetype errors = m_conCtrl ? m_conCtrl->errorDevices().size() : 0;
    const qsizetype disconnected = m_conCtrl ? m_conCtrl->disconnectedDevices().size() : 0;

    const auto [bright, dark] = ledColors(connected, progress, errors, disconnected);
    m_led->setOnColor1(bright);
    m_led->setOnColor2(dark);
    m_led->setChecked(m_conCtrl && m_conCtrl->isActive());
    // On the whole widget: the light lets the mouse through (a click must
    // not toggle it), so the widget under the pointer is this one.
    setToolTip(QStringLiteral("%1\n%2\n%3\n%4")
                   .arg(tr("Connected: %1").arg(connected), tr("Connection progress: %1").arg(progress),
                        tr("Errors: %1").arg(errors), tr("Disconnected: %1").arg(disconnected)));
}

void ZvDevicesConStatusWidget::changeEvent(QEvent *event)
{
    // On a language change the label and tooltip texts are rebuilt through tr; the base handler
    // still runs for every event.
    if (event->type() == QEvent::LanguageChange) {
        m_label->setText(tr("Connection Status"));
        updateDevsStatus();
    }
    QWidget::changeEvent(event);
}
