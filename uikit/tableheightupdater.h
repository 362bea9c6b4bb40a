#pragma once

#include <QObject>
#include <QPointer>

class QTableView;

// Sizes a table to show all its rows without a vertical scroll bar: after
// every change of the row set the view's height becomes that of the header,
// the rows and the frame, and heightChanged(height) tells the layout.
class TableHeightUpdater : public QObject
{
    Q_OBJECT
public:
    explicit TableHeightUpdater(QTableView *view);

    // The height the view needs for its current rows.
    int neededHeight() const;

Q_SIGNALS:
    void heightChanged(int height);

public Q_SLOTS:
    void updateHeight();
    void onTableRemove();

private:
    QPointer<QTableView> m_view;
    int m_height = -1;
};
