#include "editors/zvmeasconfigsetpointdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/hluistatewidgetsettings.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"

namespace {
const char stateName[] = "ZvMeasConfigSetpointDialog";
const char sizeKey[] = "DialogSize";

QDoubleSpinBox *spinBox(QWidget *parent, const char *name, int decimals, double minimum, double maximum)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    return box;
}
} // namespace

ZvMeasConfigSetpointDialog::ZvMeasConfigSetpointDialog(QWidget *parent, const XwMeas::ZvSetpointConfig *setpoint)
    : HLDialog(parent)
    , m_conditionLabel(new QLabel(this))
    , m_valueLabel(new QLabel(this))
    , m_hysteresisLabel(new QLabel(this))
    , m_upperLabel(new QLabel(this))
    , m_underLabel(new QLabel(this))
    , m_condition(new QComboBox(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    const XwMeas::ZvMeasConfig *meas = setpoint->meas();
    const int decimals = meas->decimals();
    const double low = meas->editorMin();
    const double high = meas->editorMax();
    m_upperLvl = spinBox(this, "upperLvl", decimals, low, high);
    m_upperHyst = spinBox(this, "upperHyst", decimals, 0.0, high - low);
    m_underLvl = spinBox(this, "underLvl", decimals, low, high);
    m_underHyst = spinBox(this, "underHyst", decimals, 0.0, high - low);
    m_condition->setObjectName(QStringLiteral("condition"));

    auto *grid = new QGridLayout;
    grid->addWidget(m_conditionLabel, 0, 0);
    grid->addWidget(m_condition, 0, 1, 1, 2);
    grid->addWidget(m_valueLabel, 1, 1);
    grid->addWidget(m_hysteresisLabel, 1, 2);
    grid->addWidget(m_upperLabel, 2, 0);
    grid->addWidget(m_upperLvl, 2, 1);
    grid->addWidget(m_upperHyst, 2, 2);
    grid->addWidget(m_underLabel, 3, 0);
    grid->addWidget(m_underLvl, 3, 1);
    grid->addWidget(m_underHyst, 3, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(m_buttons);

    for (const XwMeas::ZvSetpointConditionType *type : XwMeas::ZvSetpointConditionTypes::list())
        m_condition->addItem(type->displayName(), QVariant::fromValue(static_cast<const void *>(type)));
    const int current = XwMeas::ZvSetpointConditionTypes::list().indexOf(setpoint->condType());
    m_condition->setCurrentIndex(qMax(0, current));
    m_upperLvl->setValue(setpoint->upper()->value());
    m_upperHyst->setValue(setpoint->upper()->hysteresis());
    m_underLvl->setValue(setpoint->under()->value());
    m_underHyst->setValue(setpoint->under()->hysteresis());
    m_openedCondition = currentCondition();
    m_opened[0] = m_upperLvl->value();
    m_opened[1] = m_upperHyst->value();
    m_opened[2] = m_underLvl->value();
    m_opened[3] = m_underHyst->value();

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_condition, &QComboBox::currentIndexChanged, this, &ZvMeasConfigSetpointDialog::updateUiState);

    resize(HLUiStateWidgetSettings(QLatin1String(stateName)).value(QLatin1String(sizeKey), QSize(350, 300)).toSize());
    m_condition->setFocus();
    retranslateUi();
    updateUiState();
}

ZvMeasConfigSetpointDialog::~ZvMeasConfigSetpointDialog()
{
    HLUiStateWidgetSettings(QLatin1String(stateName)).setValue(QLatin1String(sizeKey), size());
}

const XwMeas::ZvSetpointConditionType *ZvMeasConfigSetpointDialog::currentCondition() const
{
    return static_cast<const XwMeas::ZvSetpointConditionType *>(m_condition->currentData().value<const void *>());
}

ZvMeasConfigSetpointChange ZvMeasConfigSetpointDialog::change() const
{
    ZvMeasConfigSetpointChange result;
    if (currentCondition() != m_openedCondition)
        result.condition = currentCondition();
    const QDoubleSpinBox *boxes[4] = {m_upperLvl, m_upperHyst, m_underLvl, m_underHyst};
    std::optional<double> *fields[4] = {&result.upperValue, &result.upperHysteresis, &result.underValue,
                                        &result.underHysteresis};
    for (int i = 0; i < 4; ++i) {
        if (boxes[i]->value() != m_opened[i])
            *fields[i] = boxes[i]->value();
    }
    return result;
}

void ZvMeasConfigSetpointDialog::updateUiState()
{
    const XwMeas::ZvSetpointConditionType *condition = currentCondition();
    const bool upper = condition && condition->usesUpper();
    const bool under = condition && condition->usesUnder();
    m_upperLvl->setEnabled(upper);
    m_upperHyst->setEnabled(upper);
    m_underLvl->setEnabled(under);
    m_underHyst->setEnabled(under);
}

void ZvMeasConfigSetpointDialog::retranslateUi()
{
    setWindowTitle(tr("Setpoint configuration"));
    m_conditionLabel->setText(tr("Condition"));
    m_valueLabel->setText(tr("Value"));
    m_hysteresisLabel->setText(tr("Hysteresis"));
    m_upperLabel->setText(tr("Upper Level"));
    m_underLabel->setText(tr("Under Level"));
    const QList<const XwMeas::ZvSetpointConditionType *> &types = XwMeas::ZvSetpointConditionTypes::list();
    for (int i = 0; i < types.size() && i < m_condition->count(); ++i)
        m_condition->setItemText(i, types.at(i)->displayName());
}

void ZvMeasConfigSetpointDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    HLDialog::changeEvent(event);
}
