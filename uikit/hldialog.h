#pragma once

#include <QDialog>

// Base of the application's dialogs: a subclass may keep Enter from accepting
// it (e.g. while a multi-line editor has focus) or Escape from closing it.
class HLDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HLDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    virtual bool acceptsOnEnter() const;
    virtual bool closesOnEscape() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
