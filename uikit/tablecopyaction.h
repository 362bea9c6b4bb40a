#pragma once

#include <QAction>

class QAbstractItemView;

// Copies the view's selected cells to the clipboard as tab-separated rows;
// hidden rows and columns are left out. Bound to the platform's Copy key.
class TableCopyAction : public QAction
{
    Q_OBJECT
public:
    explicit TableCopyAction(QAbstractItemView *view);

    // The text copy() puts on the clipboard.
    static QString selectionText(const QAbstractItemView *view);

public Q_SLOTS:
    void copy();
    void retranslate();

private:
    QAbstractItemView *m_view;
};
