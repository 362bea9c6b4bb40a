#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <vector>
#include <memory>

#include "hlconfig/hlconfig.h"
#include "xwmeas/xwerror.h"

class HLConfigModificationOp;
class HLConfigModificationOpGroup;

// The undo history of the document (one per process): executes operations,
// undoes and redoes them one at a time, returns to the saved position and
// reports whether the document differs from it.
class HLConfigModificationTracker : public QObject
{
    Q_OBJECT
public:
    explicit HLConfigModificationTracker(QObject *parent = nullptr);
    ~HLConfigModificationTracker() override;

    static HLConfigModificationTracker *instance();

    // Takes ownership of `op` in every case.
    bool execute(HLConfigModificationOp *op);
    // Operations executed from here to endGroup() become one step of the
    // history named `text` (one command that changes several devices).
    // Groups nest; the outermost names the step.
    void beginGroup(const QString &text);
    void endGroup();
    void attach(HLConfig *config);
    HLConfig *config() const { return m_config; }

    int count() const { return int(m_ops.size()); }
    int currentIndex() const { return m_current; }
    int savedIndex() const { return m_saved; }
    bool isModified() const { return m_modified; }
    int maxOpCount() const { return m_maxOps; }

    // What the Undo, Redo and Restore commands would do now; the widgets
    // side makes its actions from these and actionsStateChanged().
    bool canUndo() const { return m_current > 0; }
    bool canRedo() const { return m_current < count(); }
    bool canRestore() const { return m_saved >= 0 && m_saved != m_current; }
    QString undoText() const;
    QString redoText() const;
    QString restoreText() const;

public Q_SLOTS:
    void retranslate();
    void clear();
    void saveDone();
    bool undo();
    bool redo();
    bool restore();
    void setMaxOpCount(int maxOps) { m_maxOps = maxOps; }
    void setBgOpUiUpdateEn(bool enabled) { m_uiUpdates = enabled; }

Q_SIGNALS:
    void modifyStateChanged(bool modified);
    // A failed step; the application shows it as an error message.
    void operationFailed(const QString &caption, const XwError &err);
    // The enabled states or texts above may have changed.
    void actionsStateChanged();

private:
    // Puts an executed operation (or group) on the history.
    void record(std::unique_ptr<HLConfigModificationOp> op);
    bool undoStep(bool uiUpdate);
    bool redoStep(bool uiUpdate);

    std::vector<std::unique_ptr<HLConfigModificationOp>> m_ops;
    QPointer<HLConfig> m_config;
    int m_current = 0;
    int m_saved = 0;
    bool m_modified = false;
    int m_maxOps = 32768;
    bool m_uiUpdates = true;
    QElapsedTimer m_mergeTimer;
    std::unique_ptr<HLConfigModificationOpGroup> m_group;
    int m_groupDepth = 0;
};

// Makes the operations executed in its scope one step of the history.
class HLConfigModificationScope
{
public:
    HLConfigModificationScope(HLConfigModificationTracker *tracker, const QString &text)
        : m_tracker(tracker)
    {
        m_tracker->beginGroup(text);
    }
    ~HLConfigModificationScope() { m_tracker->endGroup(); }
    HLConfigModificationScope(const HLConfigModificationScope &) = delete;
    HLConfigModificationScope &operator=(const HLConfigModificationScope &) = delete;

private:
    HLConfigModificationTracker *m_tracker;
};
