#pragma once

#include <QPointer>
#include <QTimer>

#include "confcheck/configcheckproblem.h"
#include "uikit/hldialog.h"

class HLConfig;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class ZvConfigCheckModel;

// "Check Configuration": the problems of the document, kept current while
// it is edited (checked again shortly after the last change, not on every
// signal of a change). A double click or Return on a row, or "Go To",
// asks for the item to be shown in its editor. Not modal: it stays open
// beside the main window while the problems are fixed. Size and column
// layout are remembered.
class ZvConfigCheckWindow : public HLDialog
{
    Q_OBJECT
public:
    // How long after a change the document is checked again.
    static constexpr int RefreshDelayMs = 300;

    explicit ZvConfigCheckWindow(HLConfig *config, QWidget *parent = nullptr);
    ~ZvConfigCheckWindow() override;

    ZvConfigCheckModel *model() const { return m_model; }
    QTableView *view() const { return m_view; }
    QLabel *summaryLabel() const { return m_summary; }
    QPushButton *goToButton() const { return m_goTo; }
    bool refreshPending() const { return m_timer.isActive(); }

    // Return goes to the current row's item; it never closes the window.
    bool acceptsOnEnter() const override { return false; }

public Q_SLOTS:
    // Checks the document now.
    void refresh();
    void goToCurrent();

Q_SIGNALS:
    void goToRequested(const ConfigCheckProblem &problem);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void updateSummary();
    void saveState();

    QPointer<HLConfig> m_config;
    QLabel *m_summary;
    QTableView *m_view;
    QPushButton *m_goTo;
    QDialogButtonBox *m_buttonBox;
    ZvConfigCheckModel *m_model;
    QSortFilterProxyModel *m_proxy;
    QTimer m_timer;
    // A change while hidden: checked when shown again.
    bool m_stale = true;
};
