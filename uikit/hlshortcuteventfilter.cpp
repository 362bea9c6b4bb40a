/*
 * Accepts a ShortcutOverride for standard editing keys and plain typed characters, so Qt delivers
 * them to the widget as key presses instead of firing shortcuts; the filter itself never consumes
 * an event.
 */
#include "uikit/hlshortcuteventfilter.h"

#include <QKeyEvent>

HLShortcutEventFilter::HLShortcutEventFilter(QObject *parent)
    : QObject(parent)
{
}

bool HLShortcutEventFilter::eventFilter(QObject *object, QEvent *event)
{
    Q_UNUSED(object)
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    static const QKeySequence::StandardKey editingKeys[] = {
        QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
        QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll,
        QKeySequence::Delete, QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord, QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine, QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord, QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
    };
    for (QKeySequence::StandardKey k : editingKeys) {
        // Accepting the override is what hands the key to the widget; returning false still lets
        // the edit receive the event.
        if (key->matches(k)) {
            event->accept();
            return false;
        }
    }
    // Plain typing (no modifier beyond Shift) belongs to the edit as well.
    if (!key->text().isEmpty() && (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0)
        event->accept();
    return false;
}
