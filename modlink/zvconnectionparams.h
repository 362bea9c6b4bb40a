#pragma once

#include <QString>

// Where and how to reach a module.
class ZvConnectionParams
{
public:
    QString host;
    quint16 port = 502;
    quint32 timeoutMs = 3000;
};
