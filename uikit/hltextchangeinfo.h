#pragma once

#include <QMetaType>
#include <QString>

// One edit of a line edit's text: before and after, with the cursor positions.
struct HLTextChangeInfo
{
    QString oldText;
    QString newText;
    int oldPos = 0;
    int newPos = 0;
};

Q_DECLARE_METATYPE(HLTextChangeInfo)
