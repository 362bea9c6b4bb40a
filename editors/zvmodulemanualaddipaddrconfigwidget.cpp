/*
 * Edits a module's IPv4 address and connection time-out. Both are restored from the user-interface
 * state under the class name when the page is built, and saveState writes them back. The page is
 * ok only while the address passes the module address checker and the time-out is valid. Each text
 * change re-evaluates this, and okStateChanged is emitted only when the result flips. createRef
 * turns the fields into an IP address reference.
 */
#include "editors/zvmodulemanualaddipaddrconfigwidget.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "editors/zvmoduleaddresschecker.h"
#include "modlink/zvdevicerefipaddr.h"
#include "uikit/hlipv4addredit.h"
#include "uikit/hlnumberedit.h"
#include "uikit/hluistatewidgetsettings.h"

static const char addressKey[] = "IpAddr";
static const char timeoutKey[] = "ConTout";

ZvModuleManualAddIpAddrConfigWidget::ZvModuleManualAddIpAddrConfigWidget(QWidget *parent)
    : ZvModuleManualAddConfigWidget(parent)
    , m_group(new QGroupBox(this))
    , m_addressLabel(new QLabel(m_group))
    , m_timeoutLabel(new QLabel(m_group))
    , m_address(new HLIPv4AddrEdit(m_group))
    , m_timeout(createTimeoutBox(m_group))
{
    m_address->setObjectName(QStringLiteral("ipAddrEdit"));
    m_address->setAddressChecker(new ZvModuleAddressChecker);
    m_addressLabel->setBuddy(m_address);
    m_timeoutLabel->setBuddy(m_timeout);
    auto *form = new QFormLayout(m_group);
    form->addRow(m_addressLabel, m_address);
    form->addRow(m_timeoutLabel, m_timeout);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_group);
    layout->addStretch();
    // The labels, group title and ms suffix were created empty and get their text here.
    retranslateUi();

    const HLUiStateWidgetSettings state(QString::fromLatin1(metaObject()->className()));
    m_address->setText(state.value(QLatin1String(addressKey), QStringLiteral("192.168.0.1")).toString());
    // With no saved value, the box keeps the default that createTimeoutBox put in.
    m_timeout->setValue(state.value(QLatin1String(timeoutKey), m_timeout->intValue()).toInt());
    // m_ok is taken after the restore and before the connections, so restoring sends no
    // okStateChanged and the first signal marks a real flip.
    m_ok = isOk();
    connect(m_address, &QLineEdit::textChanged, this, &ZvModuleManualAddIpAddrConfigWidget::updateOk);
    connect(m_timeout, &QLineEdit::textChanged, this, &ZvModuleManualAddIpAddrConfigWidget::updateOk);
}

bool ZvModuleManualAddIpAddrConfigWidget::isOk() const
{
    return m_address->isValid() && m_timeout->isValid();
}

void ZvModuleManualAddIpAddrConfigWidget::updateOk()
{
    const bool ok = isOk();
    if (ok == m_ok)
        return;
    m_ok = ok;
    Q_EMIT okStateChanged(ok);
}

std::unique_ptr<XwMeas::DeviceRef> ZvModuleManualAddIpAddrConfigWidget::createRef(const XwMeas::DeviceInfo &info) const
{
    if (!isOk())
        return nullptr;
    return std::make_unique<XwMeas::ZvDeviceRefIpAddr>(info, m_address->address(), quint32(m_timeout->intValue()));
}

bool ZvModuleManualAddIpAddrConfigWidget::setFromRef(const XwMeas::DeviceRef &ref)
{
    const auto *ip = dynamic_cast<const XwMeas::ZvDeviceRefIpAddr *>(&ref);
    if (!ip)
        return false;
    // Setting the texts fires textChanged, so updateOk brings m_ok up to date and emits any flip.
    m_address->setText(ip->address().toString());
    // A file may hold any time-out; the box shows the nearest it allows.
    m_timeout->setValue(int(qMin<quint32>(ip->conTimeout(), quint32(MaxTimeoutMs))));
    return true;
}

void ZvModuleManualAddIpAddrConfigWidget::saveState() const
{
    HLUiStateWidgetSettings state(QString::fromLatin1(metaObject()->className()));
    // The text is stored as typed, even when it is invalid, and the next page starts with it.
    state.setValue(QLatin1String(addressKey), m_address->text());
    state.setValue(QLatin1String(timeoutKey), m_timeout->intValue());
}

void ZvModuleManualAddIpAddrConfigWidget::retranslateUi()
{
    m_group->setTitle(tr("IP Connection Parameters"));
    m_addressLabel->setText(tr("IP Address"));
    m_timeoutLabel->setText(tr("Connection timeout"));
    m_timeout->setSuffix(tr(" ms"));
}

void ZvModuleManualAddIpAddrConfigWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ZvModuleManualAddConfigWidget::changeEvent(event);
}
