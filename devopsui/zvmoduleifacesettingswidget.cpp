#include "devopsui/zvmoduleifacesettingswidget.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "uikit/hlipv4addredit.h"
#include "uikit/hlvalidator.h"
#include "xwmeas/xwipv4.h"

ZvModuleIfaceSettingsWidget::ZvModuleIfaceSettingsWidget(QWidget *parent)
    : QWidget(parent)
    , m_name(new HLValidityIndicationLineEdit(this))
    , m_autoIp(new QCheckBox(tr("Auto get IP-parameters"), this))
    , m_manual(new QGroupBox(tr("Manual IP-parameters"), this))
    , m_address(new HLIPv4AddrEdit(m_manual))
    , m_mask(new HLIPv4AddrEdit(m_manual))
    , m_gateway(new HLIPv4AddrEdit(m_manual))
{
    m_name->setObjectName(QStringLiteral("ifaceNetName"));
    // The module keeps the name in a fixed number of bytes.
    m_name->setValidator(new HLUtf8SizeValidator(ZvModuleIfaceSettings::NameSize, m_name));
    m_name->checkText();
    m_autoIp->setObjectName(QStringLiteral("ifaceAutoIp"));
    m_manual->setObjectName(QStringLiteral("ifaceManualGroup"));
    m_address->setObjectName(QStringLiteral("ifaceIpAddress"));
    m_mask->setObjectName(QStringLiteral("ifaceIpMask"));
    m_gateway->setObjectName(QStringLiteral("ifaceIpGate"));

    auto *form = new QFormLayout;
    form->addRow(tr("Device Network Name"), m_name);
    auto *manual = new QFormLayout(m_manual);
    manual->addRow(tr("IP Address"), m_address);
    manual->addRow(tr("IP Mask"), m_mask);
    manual->addRow(tr("IP Gate"), m_gateway);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(m_autoIp);
    layout->addWidget(m_manual);

    // The casts give the initializer list a single element type; the name field and the address
    // edits are all line edits.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(m_name), static_cast<QLineEdit *>(m_address), static_cast<QLineEdit *>(m_mask),
                            static_cast<QLineEdit *>(m_gateway)})
        connect(edit, &QLineEdit::textChanged, this, &ZvModuleIfaceSettingsWidget::changed);
    // updateUiState is connected before changed, so the group is enabled or disabled before the
    // owner re-reads problem().
    connect(m_autoIp, &QCheckBox::toggled, this, &ZvModuleIfaceSettingsWidget::updateUiState);
    connect(m_autoIp, &QCheckBox::toggled, this, &ZvModuleIfaceSettingsWidget::changed);
    // Loading the defaults at the end makes the fields and the group state consistent from the
    // start.
    setSettings(ZvModuleIfaceSettings());
}

void ZvModuleIfaceSettingsWidget::setSettings(const ZvModuleIfaceSettings &settings)
{
    m_name->setText(settings.instName);
    m_autoIp->setChecked(settings.autoIpEn);
    m_address->setText(settings.ipAddr.toString());
    m_mask->setText(settings.ipMask.toString());
    m_gateway->setText(settings.ipGate.isNull() ? QStringLiteral("0.0.0.0") : settings.ipGate.toString());
    updateUiState();
}

ZvModuleIfaceSettings ZvModuleIfaceSettingsWidget::settings(const ZvModuleIfaceSettings &base) const
{
    ZvModuleIfaceSettings s = base;
    s.instName = m_name->text();
    s.autoIpEn = m_autoIp->isChecked();
    s.ipAddr = m_address->address();
    s.ipMask = m_mask->address();
    const QHostAddress gate = m_gateway->address();
    s.ipGate = gate == QHostAddress(QHostAddress::AnyIPv4) ? QHostAddress() : gate;
    return s;
}

QString ZvModuleIfaceSettingsWidget::problem() const
{
    if (!m_name->isValid())
        return tr("Device network name: %1").arg(m_name->allowedText());
    // With automatic addressing on, the manual fields are not checked at all, even if they hold
    // invalid text.
    if (m_autoIp->isChecked())
        return QString();
    // This check comes before the combined check, so malformed text is reported as such rather
    // than as a bad address combination.
    if (!m_address->isValid() || !m_mask->isValid() || !m_gateway->isValid())
        return tr("Enter the address, mask and gateway as four decimal numbers.");
    const ZvModuleIfaceSettings s = settings();
    // The name is already valid at this point. A null gateway is passed as 0, and any message from
    // the combined check is returned unchanged.
    return XwMeas::XwIPv4::checkSettings(s.ipAddr.toIPv4Address(), s.ipMask.toIPv4Address(),
                                         s.ipGate.isNull() ? 0 : s.ipGate.toIPv4Address());
}

void ZvModuleIfaceSettingsWidget::updateUiState()
{
    // Only the group is disabled; its values remain and are still returned by settings().
    m_manual->setEnabled(!m_autoIp->isChecked());
}
