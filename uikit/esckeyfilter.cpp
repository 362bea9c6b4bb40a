#include "uikit/esckeyfilter.h"

#include <QKeyEvent>

EscKeyFilter::EscKeyFilter(QObject *parent)
    : QObject(parent)
{
}

bool EscKeyFilter::eventFilter(QObject *object, QEvent *event)
{
    Q_UNUSED(object)
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return false;
    // Claiming the override as well keeps a dialog's own Escape shortcut
    // (QProgressDialog cancels through one) from firing before the key press.
    if (type == QEvent::ShortcutOverride)
        event->accept();
    return true;
}
