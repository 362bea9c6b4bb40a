/*
 * Gives each module operation a translated display name. Each name is looked up under a
 * translation context equal to its class name, so translators see one context per operation. Only
 * the connect and disconnect descriptions have an instance() accessor here. Each accessor returns
 * a function-local static that is built on the first call, so every caller gets the same object at
 * the same address.
 */
#include "devops/zvdevsopdescrs.h"

#include <QCoreApplication>

QString ZvDevsConnectOpDescr::name() const
{
    return QCoreApplication::translate("ZvDevsConnectOpDescr", "Open devices connection");
}

const ZvDevsConnectOpDescr *ZvDevsConnectOpDescr::instance()
{
    // Initialization of the function-local static is thread-safe in C++11, and the object lives
    // until program exit.
    static const ZvDevsConnectOpDescr descr;
    return &descr;
}

QString ZvDevsDisconnectOpDescr::name() const
{
    return QCoreApplication::translate("ZvDevsDisconnectOpDescr", "Close devices connection");
}

const ZvDevsDisconnectOpDescr *ZvDevsDisconnectOpDescr::instance()
{
    static const ZvDevsDisconnectOpDescr descr;
    return &descr;
}

QString ZvDevsRdCfgOpDescr::name() const
{
    return QCoreApplication::translate("ZvDevsRdCfgOpDescr", "Read modules configuration");
}

QString ZvDevsWrCfgOpDescr::name() const
{
    return QCoreApplication::translate("ZvDevsWrCfgOpDescr", "Write modules configuration");
}

QString ZvDevsResetOpDescr::name() const
{
    return QCoreApplication::translate("ZvDevsResetOpDescr", "Reset modules");
}

QString ZvOpDescrEnterBootMode::name() const
{
    return QCoreApplication::translate("ZvOpDescrEnterBootMode", "Switch device to boot mode");
}
