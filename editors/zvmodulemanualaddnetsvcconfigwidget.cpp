/*
 * Edits the network name a module announces and the connection time-out. Both are restored from
 * the user-interface state under the class name when the page is built, and saveState stores them
 * again. A UTF-8 size validator limits the name to ZvModuleIfaceSettings::NameSize bytes. The page
 * is ok when the trimmed name is not empty and both fields are valid; each text change
 * re-evaluates this and signals only a flip. createRef builds a network-service reference from the
 * trimmed name.
 */
#include "editors/zvmodulemanualaddnetsvcconfigwidget.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "modlink/zvdevicerefnetsvc.h"
#include "modlink/zvmoduleifacesettings.h"
#include "uikit/hlnumberedit.h"
#include "uikit/hlvalidator.h"
#include "uikit/hlvalidityindicationlineedit.h"
#include "uikit/hluistatewidgetsettings.h"

static const char nameKey[] = "InstanceName";
static const char timeoutKey[] = "ConTout";

ZvModuleManualAddNetSvcConfigWidget::ZvModuleManualAddNetSvcConfigWidget(QWidget *parent)
    : ZvModuleManualAddConfigWidget(parent)
    , m_group(new QGroupBox(this))
    , m_nameLabel(new QLabel(m_group))
    , m_timeoutLabel(new QLabel(m_group))
    , m_name(new HLValidityIndicationLineEdit(m_group))
    , m_timeout(createTimeoutBox(m_group))
{
    m_name->setObjectName(QStringLiteral("instanceNameEdit"));
    m_name->setValidator(new HLUtf8SizeValidator(ZvModuleIfaceSettings::NameSize, m_name));
    m_name->checkText();
    m_nameLabel->setBuddy(m_name);
    m_timeoutLabel->setBuddy(m_timeout);
    auto *form = new QFormLayout(m_group);
    form->addRow(m_nameLabel, m_name);
    form->addRow(m_timeoutLabel, m_timeout);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_group);
    layout->addStretch();
    retranslateUi();

    const HLUiStateWidgetSettings state(QString::fromLatin1(metaObject()->className()));
    // With no saved name the field starts empty, so on first use the page is not ok.
    m_name->setText(state.value(QLatin1String(nameKey)).toString());
    m_timeout->setValue(state.value(QLatin1String(timeoutKey), m_timeout->intValue()).toInt());
    // Taken after the restore and before the connections, so restoring the fields emits nothing.
    m_ok = isOk();
    connect(m_name, &QLineEdit::textChanged, this, &ZvModuleManualAddNetSvcConfigWidget::onTextChanged);
    connect(m_timeout, &QLineEdit::textChanged, this, &ZvModuleManualAddNetSvcConfigWidget::onTextChanged);
}

bool ZvModuleManualAddNetSvcConfigWidget::isOk() const
{
    // Trimming makes a name of only spaces count as empty, so "   " keeps the page from being ok.
    return !m_name->text().trimmed().isEmpty() && m_name->isValid() && m_timeout->isValid();
}

std::unique_ptr<XwMeas::DeviceRef> ZvModuleManualAddNetSvcConfigWidget::createRef(const XwMeas::DeviceInfo &info) const
{
    if (!isOk())
        return nullptr;
    // The reference gets the trimmed name: " zv1 " becomes "zv1", while the field and the saved
    // state keep the spaces.
    return std::make_unique<XwMeas::ZvDeviceRefNetSvc>(info, m_name->text().trimmed(), quint32(m_timeout->intValue()));
}

bool ZvModuleManualAddNetSvcConfigWidget::setFromRef(const XwMeas::DeviceRef &ref)
{
    const auto *net = dynamic_cast<const XwMeas::ZvDeviceRefNetSvc *>(&ref);
    if (!net)
        return false;
    // setText fires textChanged, so onTextChanged updates m_ok and signals any flip.
    m_name->setText(net->instanceName());
    // A file may hold any time-out; the box shows the nearest it allows.
    m_timeout->setValue(int(qMin<quint32>(net->conTimeout(), quint32(MaxTimeoutMs))));
    return true;
}

void ZvModuleManualAddNetSvcConfigWidget::saveState() const
{
    HLUiStateWidgetSettings state(QString::fromLatin1(metaObject()->className()));
    state.setValue(QLatin1String(nameKey), m_name->text());
    state.setValue(QLatin1String(timeoutKey), m_timeout->intValue());
}

void ZvModuleManualAddNetSvcConfigWidget::onTextChanged()
{
    const bool ok = isOk();
    // The signal goes out only when the state flips, so typing within a valid name stays silent.
    if (ok == m_ok)
        return;
    m_ok = ok;
    Q_EMIT okStateChanged(ok);
}

void ZvModuleManualAddNetSvcConfigWidget::retranslateUi()
{
    m_group->setTitle(tr("Network Name Connection Parameters"));
    m_nameLabel->setText(tr("Device network name"));
    m_timeoutLabel->setText(tr("Connection timeout"));
    m_timeout->setSuffix(tr(" ms"));
}

void ZvModuleManualAddNetSvcConfigWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ZvModuleManualAddConfigWidget::changeEvent(event);
}
