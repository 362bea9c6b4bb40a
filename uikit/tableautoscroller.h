#pragma once

#include <QObject>

class QAbstractItemView;

// Keeps a view at its last row while rows are appended, as long as it was
// there before they came; a person who scrolled up is left where they are.
class TableAutoScroller : public QObject
{
    Q_OBJECT
public:
    explicit TableAutoScroller(QAbstractItemView *view);

public Q_SLOTS:
    void checkScroll();
    void scrollExec();

private:
    QAbstractItemView *m_view;
    bool m_atBottom = true;
};
