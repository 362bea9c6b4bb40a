/*
 * Builds two relay tables, low-power above high-power, each in a group box inside a vertical
 * splitter whose state is persisted. configHook points both models at the same document and
 * selection. retranslateUi retitles the boxes from the relay kinds and makes both models re-send
 * their texts.
 */
#include "editors/zvdoutchannelsconfigwidget.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>

#include "editors/zvdoutchannelsconfigmodel.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"
#include "xwmeas/zvdoutchanneltype.h"

namespace {

// Marks every header section and every cell as changed so attached views ask again for the texts.
// With no rows index(0, 0) would be invalid, so dataChanged is skipped then.
void retranslateModel(QAbstractItemModel *model)
{
    // Headers and cell texts are translated when asked for.
    Q_EMIT model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
    if (model->rowCount() > 0)
        Q_EMIT model->dataChanged(model->index(0, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));
}

} // namespace

ZvDoutChannelsConfigWidget::ZvDoutChannelsConfigWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
    , m_splitter(new QSplitter(Qt::Vertical, this))
    , m_lpModel(new ZvDoutChannelsConfigModel(XwMeas::ZvDoutChannelTypes::relayLP(), this))
    , m_hpModel(new ZvDoutChannelsConfigModel(XwMeas::ZvDoutChannelTypes::relayHP(), this))
    , m_lpView(new TableParamsView)
    , m_hpView(new TableParamsView)
{
    m_lpView->setObjectName(QStringLiteral("channelsViewLP"));
    m_hpView->setObjectName(QStringLiteral("channelsViewHP"));
    // Each table's header state is saved under its relay kind's id, so the two tables keep
    // separate column layouts.
    m_lpBox = addTable(m_lpModel, m_lpView, m_lpModel->kind()->id());
    m_hpBox = addTable(m_hpModel, m_hpView, m_hpModel->kind()->id());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    persistSplitter(m_splitter, QStringLiteral("SplitterState"));
    setFocusProxy(m_lpView);
    // Called here so the box titles and texts are set from the start; otherwise they are set only
    // by the base widget's calls to retranslateUi.
    retranslateUi();
}

QGroupBox *ZvDoutChannelsConfigWidget::addTable(ZvDoutChannelsConfigModel *model, TableParamsView *view,
                                                const QString &name)
{
    auto *box = new QGroupBox;
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(view);
    view->setAlternatingRowColors(true);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->hide();
    new TableParamsViewUpdater(view, model);
    persistHeader(view->horizontalHeader(), name);
    // Boxes enter the splitter in call order, which puts the low-power table on top.
    m_splitter->addWidget(box);
    return box;
}

void ZvDoutChannelsConfigWidget::configHook()
{
    // Both models get the same document and selection, so the two tables always filter alike.
    for (ZvDoutChannelsConfigModel *model : {m_lpModel, m_hpModel}) {
        model->setConfig(config());
        model->followSelection(selection());
    }
}

void ZvDoutChannelsConfigWidget::retranslateUi()
{
    m_lpBox->setTitle(m_lpModel->kind()->displayName());
    m_hpBox->setTitle(m_hpModel->kind()->displayName());
    retranslateModel(m_lpModel);
    retranslateModel(m_hpModel);
}
