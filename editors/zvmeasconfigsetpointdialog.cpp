/*
 * Builds and runs the setpoint dialog. The constructor sizes the number edits from the measurement
 * and loads the setpoint's condition and thresholds. It then records what the editors show, so
 * that change() can later report only the fields that differ. Every edit of the condition or a
 * number calls updateUiState, which locks unused thresholds and asks problem() whether OK may be
 * enabled; accept() repeats that test before closing. The dialog's size is read from and saved to
 * the user-interface state under one fixed name.
 */
#include "editors/zvmeasconfigsetpointdialog.h"

#include <cmath>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "uikit/hlnumberedit.h"
#include "uikit/hluistatewidgetsettings.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"

namespace {
const char stateName[] = "ZvMeasConfigSetpointDialog";
const char sizeKey[] = "DialogSize";

HLNumberEdit *numberEdit(QWidget *parent, const char *name, int decimals, double minimum, double maximum)
{
    auto *box = new HLNumberEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(decimals);
    // The step is one unit of the last shown decimal: 2 decimals give 0.01, and 0 decimals give 1.
    box->setSingleStep(decimals > 0 ? std::pow(0.1, decimals) : 1.0);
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
{
    const XwMeas::ZvMeasConfig *meas = setpoint->meas();
    const int decimals = meas->decimals();
    const double low = meas->editorMin();
    const double high = meas->editorMax();
    m_upperLvl = numberEdit(this, "upperLvl", decimals, low, high);
    // A hysteresis can be at most the whole editor range; for example, levels from 0 to 100 allow
    // a hysteresis of up to 100.
    m_upperHyst = numberEdit(this, "upperHyst", decimals, 0.0, high - low);
    m_underLvl = numberEdit(this, "underLvl", decimals, low, high);
    m_underHyst = numberEdit(this, "underHyst", decimals, 0.0, high - low);
    // Made after the edits, so the focus chain runs as the layout reads.
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("setpointProblem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("QLabel { color: darkRed }"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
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
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);
    // Tab moves from the condition through the upper pair, then through the under pair.
    setTabOrder(m_condition, m_upperLvl);
    setTabOrder(m_upperLvl, m_upperHyst);
    setTabOrder(m_upperHyst, m_underLvl);
    setTabOrder(m_underLvl, m_underHyst);

    for (const XwMeas::ZvSetpointConditionType *type : XwMeas::ZvSetpointConditionTypes::list())
        m_condition->addItem(type->displayName(), QVariant::fromValue(static_cast<const void *>(type)));
    const int current = XwMeas::ZvSetpointConditionTypes::list().indexOf(setpoint->condType());
    // A condition missing from the list gives -1, which falls back to the first entry.
    m_condition->setCurrentIndex(qMax(0, current));
    m_upperLvl->setValue(setpoint->upper()->value());
    m_upperHyst->setValue(setpoint->upper()->hysteresis());
    m_underLvl->setValue(setpoint->under()->value());
    m_underHyst->setValue(setpoint->under()->hysteresis());
    // Opening values are read back from the editors rather than from the setpoint, so rounding
    // done by the editors is not reported as a change.
    m_openedCondition = currentCondition();
    m_opened[0] = m_upperLvl->value();
    m_opened[1] = m_upperHyst->value();
    m_opened[2] = m_underLvl->value();
    m_opened[3] = m_underHyst->value();

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_condition, &QComboBox::currentIndexChanged, this, &ZvMeasConfigSetpointDialog::updateUiState);
    for (HLNumberEdit *box : {m_upperLvl, m_upperHyst, m_underLvl, m_underHyst})
        connect(box, &QLineEdit::textChanged, this, &ZvMeasConfigSetpointDialog::updateUiState);

    // Falls back to 350 by 300 when no size has been saved.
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
    // An empty combo box gives an invalid item value, which yields null.
    return static_cast<const XwMeas::ZvSetpointConditionType *>(m_condition->currentData().value<const void *>());
}

ZvMeasConfigSetpointChange ZvMeasConfigSetpointDialog::change() const
{
    ZvMeasConfigSetpointChange result;
    if (currentCondition() != m_openedCondition)
        result.condition = currentCondition();
    const HLNumberEdit *boxes[4] = {m_upperLvl, m_upperHyst, m_underLvl, m_underHyst};
    std::optional<double> *fields[4] = {&result.upperValue, &result.upperHysteresis, &result.underValue,
                                        &result.underHysteresis};
    for (int i = 0; i < 4; ++i) {
        // Compares against what the editors showed on opening, so retyping the same number leaves
        // that field unset.
        if (boxes[i]->value() != m_opened[i])
            *fields[i] = boxes[i]->value();
    }
    return result;
}

void ZvMeasConfigSetpointDialog::updateUiState()
{
    const XwMeas::ZvSetpointConditionType *condition = currentCondition();
    // With no condition, all four threshold editors are locked.
    const bool upper = condition && condition->usesUpper();
    const bool under = condition && condition->usesUnder();
    m_upperLvl->setEnabled(upper);
    m_upperHyst->setEnabled(upper);
    m_underLvl->setEnabled(under);
    m_underHyst->setEnabled(under);
    const QString reason = problem();
    m_problem->setText(reason);
    m_problem->setVisible(!reason.isEmpty());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(reason.isEmpty());
}

QString ZvMeasConfigSetpointDialog::problem() const
{
    const XwMeas::ZvSetpointConditionType *condition = currentCondition();
    const bool upper = condition && condition->usesUpper();
    const bool under = condition && condition->usesUnder();
    // Values of unused thresholds are kept as they are, whatever they hold.
    const struct
    {
        bool used;
        const HLNumberEdit *box;
        QString name;
    } fields[4] = {{upper, m_upperLvl, tr("Upper level")},
                   {upper, m_upperHyst, tr("Upper hysteresis")},
                   {under, m_underLvl, tr("Under level")},
                   {under, m_underHyst, tr("Under hysteresis")}};
    for (const auto &field : fields) {
        // Only used fields are checked, in table order, and the first failing field reports its
        // name with its editor's allowed text.
        if (field.used && !field.box->isValid())
            return tr("%1: %2").arg(field.name, field.box->allowedText());
    }
    // A band needs room between its ends: with the under level at or above
    // the upper level "in band" never trips and "out of band" always does.
    if (upper && under && m_underLvl->value() >= m_upperLvl->value())
        return tr("The under level must be below the upper level.");
    return QString();
}

void ZvMeasConfigSetpointDialog::accept()
{
    // Tests again, so an accept that does not come through the enabled OK button still refuses
    // invalid values.
    if (!problem().isEmpty())
        return;
    HLDialog::accept();
}

void ZvMeasConfigSetpointDialog::retranslateUi()
{
    setWindowTitle(tr("Setpoint configuration"));
    m_conditionLabel->setText(tr("Condition"));
    m_valueLabel->setText(tr("Value"));
    m_hysteresisLabel->setText(tr("Hysteresis"));
    m_upperLabel->setText(tr("Upper Level"));
    m_underLabel->setText(tr("Under Level"));
    m_upperLvl->setAccessibleName(tr("Upper level"));
    m_upperHyst->setAccessibleName(tr("Upper hysteresis"));
    m_underLvl->setAccessibleName(tr("Under level"));
    m_underHyst->setAccessibleName(tr("Under hysteresis"));
    updateUiState(); // the reason shown is text as well
    const QList<const XwMeas::ZvSetpointConditionType *> &types = XwMeas::ZvSetpointConditionTypes::list();
    // Items are renamed by position, which lines up because they were added in the order of the
    // same list.
    for (int i = 0; i < types.size() && i < m_condition->count(); ++i)
        m_condition->setItemText(i, types.at(i)->displayName());
}

void ZvMeasConfigSetpointDialog::changeEvent(QEvent *event)
{
    // Rebuilds every text when the application's language changes.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    HLDialog::changeEvent(event);
}
