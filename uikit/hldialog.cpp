/*
 * Lets a subclass switch off QDialog's handling of Enter and of Escape through two overridable
 * checks, both true by default.
 */
#include "uikit/hldialog.h"

#include <QKeyEvent>

HLDialog::HLDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

bool HLDialog::acceptsOnEnter() const
{
    return true;
}

bool HLDialog::closesOnEscape() const
{
    return true;
}

void HLDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Accepting and returning keeps QDialog from seeing the key, so it neither accepts nor closes.
    if (((key == Qt::Key_Return || key == Qt::Key_Enter) && !acceptsOnEnter())
        || (key == Qt::Key_Escape && !closesOnEscape())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
