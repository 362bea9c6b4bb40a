#pragma once

#include <QObject>

// Swallows the Escape key, e.g. so that a progress dialog of an operation that
// cannot be cancelled is not closed by it.
class EscKeyFilter : public QObject
{
    Q_OBJECT
public:
    explicit EscKeyFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *object, QEvent *event) override;
};
