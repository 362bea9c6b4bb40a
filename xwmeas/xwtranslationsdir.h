#pragma once

#include <QString>

// Where the programs find their compiled catalogues: beside the program in a
// build tree, in the shared data folder once installed (bin/../share/...).
class XwTranslationsDir
{
public:
    static QString path();
};
