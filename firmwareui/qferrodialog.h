#pragma once

#include <QDialog>
#include <QStringList>

#include "xwmeas/xwerror.h"

class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QVBoxLayout;
class QFerroRun;

// Runs the boot utility for one module and shows its current stage, a
// progress bar and its output. The process starts at construction; Ok is
// enabled once it has ended. After a success the bar waits at 90 for the
// post-success time, then "Done successfully" at 100 and
// successUpdateFinished(). Every error record is shown in its own box
// (queued, so the output handler has returned first); a failure without
// one (start failure, crash, non-zero exit, stall) is shown too, with the
// utility's standard error below the output. Escape or closing while the
// utility runs asks first, then ends it; the dialog closes only once the
// process has ended.
class QFerroDialog : public QDialog
{
    Q_OBJECT
public:
    QFerroDialog(QWidget *parent, const QStringList &arguments, int postSuccessWaitMs, const QString &program);
    ~QFerroDialog() override;

    XwError lastError() const;
    bool isRunning() const;
    QFerroRun *runner() const { return m_run; }

    QLabel *stageLabel() const { return m_stageLbl; }
    QProgressBar *progressBar() const { return m_bootProgress; }
    QPlainTextEdit *outputText() const { return m_outputText; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }
    QPushButton *detailsButton() const { return m_btnDetails; }

    // The output text keeps at most this many lines.
    static constexpr int MaxOutputLines = 5000;

Q_SIGNALS:
    void successUpdateFinished();

public Q_SLOTS:
    void showDetail(bool show);
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void onFinished(const XwError &result);
    void onSuccessWaitOver();
    void showErrorBox(const QString &text);
    // True when the dialog may close now; otherwise it asks and stops the utility.
    bool mayClose();
    void enableButtons();

    QVBoxLayout *m_verticalLayout;
    QLabel *m_stageLbl;
    QProgressBar *m_bootProgress;
    QHBoxLayout *m_horizontalLayout;
    QPushButton *m_btnDetails;
    QPlainTextEdit *m_outputText;
    QDialogButtonBox *m_buttonBox;
    QFerroRun *m_run;
    QStringList m_arguments;
    int m_postSuccessWaitMs;
    bool m_recordShown = false;
    bool m_closeWhenDone = false;
};
