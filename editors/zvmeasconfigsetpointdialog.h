#pragma once

#include "editors/zvmeasconfigsetpointchange.h"
#include "uikit/hldialog.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class HLNumberEdit;

// Edits one alarm setpoint: its condition and its upper and under
// thresholds with their hysteresis. The number edits take their decimals
// and range from the measurement's type (a rotational speed goes up to
// 999999 rpm); the thresholds a condition does not use are locked. OK stays
// disabled, with the reason shown above the buttons, while a used value is
// out of range or a band's under level is not below its upper level.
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
    HLNumberEdit *upperLevelBox() const { return m_upperLvl; }
    HLNumberEdit *upperHysteresisBox() const { return m_upperHyst; }
    HLNumberEdit *underLevelBox() const { return m_underLvl; }
    HLNumberEdit *underHysteresisBox() const { return m_underHyst; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }
    QLabel *problemLabel() const { return m_problem; }

    // Why the values cannot be taken, or an empty text.
    QString problem() const;

public Q_SLOTS:
    void updateUiState();
    void accept() override;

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
    HLNumberEdit *m_upperLvl;
    HLNumberEdit *m_upperHyst;
    HLNumberEdit *m_underLvl;
    HLNumberEdit *m_underHyst;
    QLabel *m_problem;
    QDialogButtonBox *m_buttons;
    // What the editors showed when the dialog opened (already rounded).
    const XwMeas::ZvSetpointConditionType *m_openedCondition = nullptr;
    double m_opened[4] = {};
};
