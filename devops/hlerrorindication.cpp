#include "devops/hlerrorindication.h"

HLErrorIndication::HLErrorIndication()
{
    qRegisterMetaType<QSharedPointer<const HLErrorDescription>>("QSharedPointer<const HLErrorDescription>");
    qRegisterMetaType<XwError>("XwError");
}

HLErrorIndication *HLErrorIndication::instance()
{
    static HLErrorIndication *indication = new HLErrorIndication;
    return indication;
}

void HLErrorIndication::showError(QSharedPointer<const HLErrorDescription> descr)
{
    emit error(descr);
}

void HLErrorIndication::showErrorMsg(const QString &text, const XwError &err)
{
    emit error(QSharedPointer<const HLErrorDescription>::create(err, text));
}
