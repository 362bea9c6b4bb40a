#include "editors/zvdevicesconfigtreewidget.h"

#include <QEvent>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"

ZvDevicesConfigTreeWidget::ZvDevicesConfigTreeWidget(QWidget *parent)
    : QWidget(parent)
    , m_view(new QTreeView(this))
    , m_model(new QStandardItemModel(0, 6, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setModel(m_model);
    m_view->setAlternatingRowColors(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->header()->setDefaultAlignment(Qt::AlignCenter);
    m_view->header()->setSectionResizeMode(QHeaderView::Stretch);
    retranslate();
}

void ZvDevicesConfigTreeWidget::setDevicesCtl(HLConfigDevicesCtl *devicesCtl, bool editable)
{
    if (m_devicesCtl)
        disconnect(m_devicesCtl, nullptr, this, nullptr);
    m_devicesCtl = devicesCtl;
    m_editable = editable;
    if (m_devicesCtl) {
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceAppend, this, &ZvDevicesConfigTreeWidget::rebuild);
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceRemoved, this, &ZvDevicesConfigTreeWidget::rebuild);
    }
    rebuild();
}

void ZvDevicesConfigTreeWidget::rebuild()
{
    m_model->removeRows(0, m_model->rowCount());
    if (!m_devicesCtl)
        return;
    for (HLConfigDevice *device : m_devicesCtl->devices()) {
        QList<QStandardItem *> row;
        for (int c = 0; c < m_model->columnCount(); ++c)
            row.append(new QStandardItem);
        row[2]->setText(device->displayName());
        for (QStandardItem *item : row)
            item->setTextAlignment(Qt::AlignCenter);
        m_model->appendRow(row);
    }
}

void ZvDevicesConfigTreeWidget::retranslate()
{
    m_model->setHorizontalHeaderLabels({tr("Module type"), tr("Connection method"),
                                        tr("Connection parameters"), tr("Connection state"),
                                        tr("Serial"), tr("Firmware Version")});
    // Columns share the width, but none gets narrower than the longest title.
    int widest = 0;
    for (int c = 0; c < m_model->columnCount(); ++c)
        widest = qMax(widest, m_view->header()->fontMetrics().horizontalAdvance(m_model->headerData(c, Qt::Horizontal).toString()));
    m_view->header()->setMinimumSectionSize(widest + 24);
}

void ZvDevicesConfigTreeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
