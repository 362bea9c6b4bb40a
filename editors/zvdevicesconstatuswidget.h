#pragma once

#include <QColor>
#include <QPair>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLedIndicator;
#include "devops/zvdevicesconctrl.h"

// The tool bar's connection light: lit while the connection is open, coloured
// by the worst state among the modules, counts in its tool tip.
class ZvDevicesConStatusWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZvDevicesConStatusWidget(QWidget *parent = nullptr);

    void setConCtrl(ZvDevicesConCtrl *conCtrl);
    QLedIndicator *led() const { return m_led; }

    // The light's (bright, dark) colours for the given module counts: the
    // worst state wins.
    static QPair<QColor, QColor> ledColors(qsizetype connected, qsizetype inProgress,
                                           qsizetype errors, qsizetype disconnected);

public Q_SLOTS:
    void updateDevsStatus();

protected:
    void changeEvent(QEvent *event) override;

private:
    QPointer<ZvDevicesConCtrl> m_conCtrl;
    QLabel *m_label;
    QLedIndicator *m_led;
};
