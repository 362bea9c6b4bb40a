/*
 * Sets the translated texts again when the language changes, then passes every event on to
 * QWidget.
 */
#include "editors/hlbasewidget.h"

#include <QEvent>

HLBaseWidget::HLBaseWidget(QWidget *parent)
    : QWidget(parent)
{
}

void HLBaseWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
