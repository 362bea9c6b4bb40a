#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>

#include "devops/hlerrordescription.h"

class HLErrorIndication;

// Shows every error of its sources as a critical message box over the current
// top window.
class HLErrorMsgBoxIndicator : public QObject
{
    Q_OBJECT
public:
    HLErrorMsgBoxIndicator(const QList<HLErrorIndication *> &sources, QObject *parent = nullptr);

public Q_SLOTS:
    void showError(QSharedPointer<const HLErrorDescription> errDescr);
    void showErrorMsg(const QString &text, const XwError &err);
    void showCaptionError(const QString &text, const QString &caption = QString());
};
