#pragma once

#include "devops/hloptypedescription.h"

// The operations on modules, one immutable instance each (returned by the
// opTypeDescr() of the task that runs them).

class ZvDevsConnectOpDescr : public HLOpTypeDescription
{
public:
    QString name() const override; // "Open devices connection"
    static const ZvDevsConnectOpDescr *instance();
};

class ZvDevsDisconnectOpDescr : public HLOpTypeDescription
{
public:
    QString name() const override; // "Close devices connection"
    static const ZvDevsDisconnectOpDescr *instance();
};

class ZvDevsRdCfgOpDescr : public HLOpTypeDescription
{
public:
    QString name() const override; // "Read modules configuration"
};

class ZvDevsWrCfgOpDescr : public HLOpTypeDescription
{
public:
    QString name() const override; // "Write modules configuration"
};

class ZvDevsResetOpDescr : public HLOpTypeDescription
{
public:
    QString name() const override; // "Reset modules"
};

class ZvOpDescrEnterBootMode : public HLOpTypeDescription
{
public:
    QString name() const override; // "Switch device to boot mode"
};
