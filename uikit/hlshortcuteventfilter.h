#pragma once

#include <QObject>

// Claims the editing keys (copy, paste, undo, select all, ...) for the widget
// it is installed on, so that a window shortcut on the same keys (Ctrl+A adds a
// device, for one) does not fire while the user is typing.
class HLShortcutEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit HLShortcutEventFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *object, QEvent *event) override;
};
