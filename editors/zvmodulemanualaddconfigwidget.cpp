#include "editors/zvmodulemanualaddconfigwidget.h"

#include <QSpinBox>

#include "modlink/zvdevicerefipaddr.h"

ZvModuleManualAddConfigWidget::ZvModuleManualAddConfigWidget(QWidget *parent)
    : QWidget(parent)
{
}

QSpinBox *ZvModuleManualAddConfigWidget::createTimeoutBox(QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("conToutBox"));
    box->setRange(MinTimeoutMs, MaxTimeoutMs);
    box->setSingleStep(100);
    box->setValue(int(XwMeas::ZvDeviceRefIpAddr::defaultConnectionTimeout()));
    return box;
}
