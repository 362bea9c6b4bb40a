/*
 * Builds the time-out box that both connection pages share: whole milliseconds from MinTimeoutMs
 * to MaxTimeoutMs, stepping by 100, starting at the IP reference's default time-out.
 */
#include "editors/zvmodulemanualaddconfigwidget.h"

#include "uikit/hlnumberedit.h"

#include "modlink/zvdevicerefipaddr.h"

ZvModuleManualAddConfigWidget::ZvModuleManualAddConfigWidget(QWidget *parent)
    : QWidget(parent)
{
}

HLNumberEdit *ZvModuleManualAddConfigWidget::createTimeoutBox(QWidget *parent)
{
    auto *box = new HLNumberEdit(parent);
    box->setObjectName(QStringLiteral("conToutBox"));
    box->setDecimals(0);
    box->setRange(MinTimeoutMs, MaxTimeoutMs);
    box->setSingleStep(100);
    box->setValue(int(XwMeas::ZvDeviceRefIpAddr::defaultConnectionTimeout()));
    return box;
}
