/*
 * Lets the person pick one kind of element from the given plugins, with row i standing for
 * plugins[i]. Rows are added empty and named by retranslateUi, which runs again on a language
 * change. The dialog's size is read from the user-interface state when it is built and written
 * back when it is destroyed.
 */
#include "editors/schemeconnectdialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "editors/schemeelementplugin.h"
#include "uikit/hluistatewidgetsettings.h"

namespace {
const char stateName[] = "ZvSchemeConnectDialog";
const char sizeKey[] = "DialogSize";
} // namespace

SchemeConnectDialog::SchemeConnectDialog(QWidget *parent, const QList<const SchemeElementPlugin *> &plugins)
    : HLDialog(parent)
    , m_plugins(plugins)
    , m_list(new QListWidget(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("SchemeConnectDialog"));
    m_list->setObjectName(QStringLiteral("pluginView"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are added blank and retranslateUi fills their text, which keeps row i and m_plugins[i]
    // in step.
    for (int i = 0; i < m_plugins.size(); ++i)
        m_list->addItem(QString());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        m_list->setCurrentItem(item);
        accept();
    });

    // With no plugins the list stays empty and selectedPlugin returns null.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    m_list->setFocus();
    // The dialog uses 300 by 300 when no size was saved.
    resize(HLUiStateWidgetSettings(QLatin1String(stateName)).value(QLatin1String(sizeKey), QSize(300, 300)).toSize());
    retranslateUi();
}

SchemeConnectDialog::~SchemeConnectDialog()
{
    // The size is saved in the destructor, so it is kept whether the dialog was accepted or
    // cancelled.
    HLUiStateWidgetSettings(QLatin1String(stateName)).setValue(QLatin1String(sizeKey), size());
}

const SchemeElementPlugin *SchemeConnectDialog::selectedPlugin() const
{
    const int row = m_list->currentRow();
    // value() gives null for a row outside m_plugins.
    return row >= 0 ? m_plugins.value(row) : nullptr;
}

void SchemeConnectDialog::retranslateUi()
{
    setWindowTitle(tr("Connection"));
    for (int i = 0; i < m_plugins.size(); ++i)
        m_list->item(i)->setText(m_plugins.at(i)->displayText());
}

void SchemeConnectDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    HLDialog::changeEvent(event);
}
