#pragma once

#include <QList>

class SchemeElement;

// Places a drawn scheme: the root stays where it is (at the origin), every
// element's inputs fan out to its left, each input given a slot as tall
// as the element feeding it or that element's own inputs, whichever is
// taller, so that no two boxes overlap vertically.
class SchemeLayout
{
public:
    static constexpr qreal ColumnGap = 40;
    static constexpr qreal SlotGap = 10;
    static constexpr qreal EmptySlot = 60;

    // Lays out everything connected to `root`, without recursion (a scheme
    // read from a file may be very deep).
    static void apply(SchemeElement *root);

    // The elements fed into `root`, directly or not, `root` first, each
    // before the elements of its inputs (in input order).
    static QList<SchemeElement *> preOrder(SchemeElement *root);

private:
    static qreal slotSize(const SchemeElement *child);
};
