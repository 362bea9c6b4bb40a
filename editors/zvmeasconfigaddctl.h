#pragma once

#include <QObject>
#include <QPointer>

class HLConfig;
class HLConfigChannelZvMeas;
class QAction;
class TableParamsView;
class ZvDeviceFilterSelection;
class ZvMeasConfigBaseModel;

// "Add measurement..." and "Remove measurements" for a table of
// measurements. Each addition or removal is one undoable modification; a
// removal also unbinds, in that same modification, every measurement
// condition that pointed at a removed measurement, and says so beforehand.
class ZvMeasConfigAddCtl : public QObject
{
    Q_OBJECT
public:
    explicit ZvMeasConfigAddCtl(QObject *parent = nullptr);

    void setConfig(HLConfig *config, TableParamsView *view, ZvMeasConfigBaseModel *model,
                   ZvDeviceFilterSelection *selection);

    QAction *addAction() const { return m_addAction; }
    QAction *removeAction() const { return m_removeAction; }

    void retranslateUi();

public Q_SLOTS:
    void addMeas();
    void removeMeas();
    void updateActionsState();

private:
    // Each selected row once, in row order.
    QList<HLConfigChannelZvMeas *> selectedMeas() const;
    QWidget *dialogParent() const;

    QAction *m_addAction;
    QAction *m_removeAction;
    QPointer<HLConfig> m_config;
    QPointer<TableParamsView> m_view;
    QPointer<ZvMeasConfigBaseModel> m_model;
    QPointer<ZvDeviceFilterSelection> m_selection;
};
