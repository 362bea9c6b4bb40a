#pragma once

#include "editors/zvmeasconfigsetpointchange.h"
#include "uikit/hldialog.h"

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;

// Edits one alarm setpoint: its condition and its upper and under
// thresholds with their hysteresis. The spin boxes take their decimals and
// range from the measurement's type (a rotational speed goes up to
// 999999 rpm); the thresholds a condition does not use are locked.
class ZvMeasConfigSetpointDialog : public HLDialog
{
    Q_OBJECT
public:
    ZvMeasConfigSetpointDialog(QWidget *parent, const XwMeas::ZvSetpointConfig *setpoint);
    // Keeps the dialog's size in the user-interface state.
    ~ZvMeasConfigSetpointDialog() override;

    // The fields that differ from what the dialog opened with.
    ZvMeasConfigSetpointChange change() const;

    QComboBox *conditionBox() const { return m_condition; }
    QDoubleSpinBox *upperLevelBox() const { return m_upperLvl; }
    QDoubleSpinBox *upperHysteresisBox() const { return m_upperHyst; }
    QDoubleSpinBox *underLevelBox() const { return m_underLvl; }
    QDoubleSpinBox *underHysteresisBox() const { return m_underHyst; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }

public Q_SLOTS:
    void updateUiState();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    const XwMeas::ZvSetpointConditionType *currentCondition() const;

    QLabel *m_conditionLabel;
    QLabel *m_valueLabel;
    QLabel *m_hysteresisLabel;
    QLabel *m_upperLabel;
    QLabel *m_underLabel;
    QComboBox *m_condition;
    QDoubleSpinBox *m_upperLvl;
    QDoubleSpinBox *m_upperHyst;
    QDoubleSpinBox *m_underLvl;
    QDoubleSpinBox *m_underHyst;
    QDialogButtonBox *m_buttons;
    // What the editors showed when the dialog opened (already rounded).
    const XwMeas::ZvSetpointConditionType *m_openedCondition = nullptr;
    double m_opened[4] = {};
};
