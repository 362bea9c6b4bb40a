/*
 * Combines the two connection pages under a method combo box whose item data are the method ids,
 * with a stacked widget showing the page of the current method. Any id other than the network-name
 * id selects the IP page. The pages' ok signals become paramsStateChanged, emitted only when the
 * current page's validity flips. createRef, setFromRef and saveState are passed on to the pages.
 * The method is restored from the user-interface state when the widget is built and stored by
 * saveState.
 */
#include "editors/zvmodulemanualaddwidget.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "editors/zvmodulemanualaddipaddrconfigwidget.h"
#include "editors/zvmodulemanualaddnetsvcconfigwidget.h"
#include "modlink/deviceref.h"
#include "uikit/hluistatewidgetsettings.h"

static const char methodKey[] = "ConMethod";

ZvModuleManualAddWidget::ZvModuleManualAddWidget(QWidget *parent)
    : QWidget(parent)
    , m_methodLabel(new QLabel(this))
    , m_method(new QComboBox(this))
    , m_stack(new QStackedWidget(this))
    , m_netSvc(new ZvModuleManualAddNetSvcConfigWidget(m_stack))
    , m_ipAddr(new ZvModuleManualAddIpAddrConfigWidget(m_stack))
{
    m_method->setObjectName(QStringLiteral("conMethodCombo"));
    m_netSvc->setObjectName(QStringLiteral("netSvcParams"));
    m_ipAddr->setObjectName(QStringLiteral("ipAddrParams"));
    m_methodLabel->setBuddy(m_method);
    // Item order matters: retranslateUi sets the texts by index, 0 for the network name and 1 for
    // the IP address.
    m_method->addItem(QString(), netSvcId());
    m_method->addItem(QString(), ipAddrId());
    m_stack->addWidget(m_netSvc);
    m_stack->addWidget(m_ipAddr);
    auto *form = new QFormLayout;
    form->addRow(m_methodLabel, m_method);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(m_stack);
    retranslateUi();

    const HLUiStateWidgetSettings state(QString::fromLatin1(metaObject()->className()));
    // With no saved id the IP method is chosen; a saved id the combo does not hold leaves index 0,
    // the network-name method, current.
    setMethodId(state.value(QLatin1String(methodKey), ipAddrId()).toString());
    // Called by hand because any index change from the restore came before the connection below;
    // this shows the page and sets m_valid. Nothing is connected to paramsStateChanged yet, so
    // callers read isParamsValid for the starting state.
    onMethodChanged(m_method->currentIndex());
    connect(m_method, &QComboBox::currentIndexChanged, this, &ZvModuleManualAddWidget::onMethodChanged);
    connect(m_netSvc, &ZvModuleManualAddConfigWidget::okStateChanged, this, &ZvModuleManualAddWidget::onOkStateChanged);
    connect(m_ipAddr, &ZvModuleManualAddConfigWidget::okStateChanged, this, &ZvModuleManualAddWidget::onOkStateChanged);
}

QString ZvModuleManualAddWidget::methodId() const
{
    return m_method->currentData().toString();
}

void ZvModuleManualAddWidget::setMethodId(const QString &id)
{
    // An id the combo does not hold is ignored, and the method stays as it is.
    const int index = m_method->findData(id);
    if (index >= 0)
        m_method->setCurrentIndex(index);
}

ZvModuleManualAddConfigWidget *ZvModuleManualAddWidget::current() const
{
    return methodId() == netSvcId() ? static_cast<ZvModuleManualAddConfigWidget *>(m_netSvc)
                                    : static_cast<ZvModuleManualAddConfigWidget *>(m_ipAddr);
}

bool ZvModuleManualAddWidget::isParamsValid() const
{
    return current()->isOk();
}

std::unique_ptr<XwMeas::DeviceRef> ZvModuleManualAddWidget::createRef(const XwMeas::DeviceInfo &info) const
{
    return current()->createRef(info);
}

void ZvModuleManualAddWidget::setFromRef(const XwMeas::DeviceRef &ref)
{
    // The network-name page is tried first; a reference of neither kind leaves the method and both
    // pages unchanged.
    if (m_netSvc->setFromRef(ref))
        setMethodId(netSvcId());
    else if (m_ipAddr->setFromRef(ref))
        setMethodId(ipAddrId());
    // Re-evaluated here so that m_valid follows the shown page, whatever signals the changes above
    // did or did not fire.
    onOkStateChanged();
}

void ZvModuleManualAddWidget::saveState() const
{
    HLUiStateWidgetSettings state(QString::fromLatin1(metaObject()->className()));
    state.setValue(QLatin1String(methodKey), methodId());
    // Only the shown page saves its parameters; the other page keeps what it stored before.
    current()->saveState();
}

void ZvModuleManualAddWidget::onMethodChanged(int index)
{
    Q_UNUSED(index)
    m_stack->setCurrentWidget(current());
    onOkStateChanged();
}

void ZvModuleManualAddWidget::onOkStateChanged()
{
    // Either page's signal lands here, but only the current page is checked, so edits on the
    // hidden page never change m_valid.
    const bool valid = isParamsValid();
    if (valid == m_valid)
        return;
    m_valid = valid;
    Q_EMIT paramsStateChanged(valid);
}

void ZvModuleManualAddWidget::retranslateUi()
{
    setWindowTitle(tr("Module modifications"));
    m_methodLabel->setText(tr("Connection Method"));
    m_method->setItemText(0, tr("Network name"));
    m_method->setItemText(1, tr("IP Address"));
}

void ZvModuleManualAddWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
