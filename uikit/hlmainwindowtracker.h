#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The stack of the application's top windows. Dialogs and message boxes take
// the current one as their parent, so they open over whatever the user is
// working in, not over the main window behind it.
class HLMainWindowTracker : public QObject
{
    Q_OBJECT
public:
    static HLMainWindowTracker *instance();

    QWidget *current() const;
    void push(QWidget *window);
    void pop(QWidget *window = nullptr);

Q_SIGNALS:
    void windowChanged(QWidget *window);

private:
    HLMainWindowTracker();

    // Guarded: a window destroyed without a pop must not leave a dangling parent.
    QList<QPointer<QWidget>> m_stack;
};
