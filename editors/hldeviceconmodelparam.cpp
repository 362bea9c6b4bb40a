/*
 * Supplies the two columns of a detected-device tree. Each cell reads its row's device state and
 * asks the owning model how that device stands to the configuration. The name column carries the
 * reference's text, a type icon marked by presence, and a check box where the model allows one;
 * that check box is the only thing a row lets the user change. The state column turns the
 * connection error and the presence into a label with a colour. The tooltip joins a description, a
 * presence note and any error into HTML lines.
 */
#include "editors/hldeviceconmodelparam.h"

#include <QCoreApplication>
#include <QIcon>

#include "editors/hldevicetypeicon.h"
#include "editors/hldeviceconbasemodel.h"
#include "editors/hldeviceconitem.h"
#include "uikit/zvtextcontrast.h"
#include "hlconfig/hldeviceplugin.h"
#include "hlconfig/hldevicepluginregistry.h"
#include "modlink/deviceref.h"
#include "uikit/tableviewsettings.h"

static const HLDeviceConItem *itemOf(const TreeParamsBaseItem *record)
{
    // Returns null for any row that is not a detected device, and every method below then gives no
    // data or refuses.
    return dynamic_cast<const HLDeviceConItem *>(record);
}

HLDeviceConModelParam::HLDeviceConModelParam(HLDeviceConBaseModel *model, Kind kind)
    : m_model(model)
    , m_kind(kind)
{
}

QString HLDeviceConModelParam::name() const
{
    return m_kind == Name ? QCoreApplication::translate("HLDeviceConBaseModel", "Devices tree") : QCoreApplication::translate("HLDeviceConBaseModel", "Configuration");
}

QString HLDeviceConModelParam::errorText(const XwError &error)
{
    // For example, an error whose text is "Timeout" gives "Connection Error! Timeout." when no
    // translation is loaded.
    return QCoreApplication::translate("HLDeviceConBaseModel", "%1! %2.").arg(QCoreApplication::translate("HLDeviceConBaseModel", "Connection Error"), error.text());
}

bool HLDeviceConModelParam::isReadOnly(TreeParamsBaseItem *record) const
{
    // A cell can be written exactly when its check box may be ticked. The state column and rows
    // without a check box therefore stay read-only.
    return !isCheckable(record);
}

bool HLDeviceConModelParam::isCheckable(TreeParamsBaseItem *record) const
{
    const HLDeviceConItem *item = itemOf(record);
    // All four conditions must hold: this is the name column, the row is a detected device, the
    // model shows check boxes, and the model allows a tick on this row.
    return m_kind == Name && item && m_model->hasCheckBoxes() && m_model->isCheckable(item);
}

int HLDeviceConModelParam::checkState(TreeParamsBaseItem *record) const
{
    const HLDeviceConItem *item = itemOf(record);
    // Rows that are not detected devices report Unchecked rather than no state.
    return item ? int(item->checkState()) : int(Qt::Unchecked);
}

bool HLDeviceConModelParam::setCheckState(TreeParamsBaseItem *record, int state)
{
    auto *item = dynamic_cast<HLDeviceConItem *>(record);
    // A refused write returns false and leaves the tick as it was.
    if (!item || !isCheckable(record))
        return false;
    // Any value other than Checked, partially checked included, clears the tick.
    item->setCheckState(state == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    return true;
}

QString HLDeviceConModelParam::toolTip(TreeParamsBaseItem *record) const
{
    const HLDeviceConItem *item = itemOf(record);
    if (!item)
        return QString();
    const QSharedPointer<HLConfigDeviceStateRef> state = item->state();
    QStringList lines;
    // When a device type is registered for the reference and the state holds a device object, the
    // plugin describes the device. Otherwise the reference's own text is used.
    const HLDevicePlugin *plugin = HLDevicePluginRegistry::findForRef(*state->ref());
    const QString description = plugin && state->device() ? plugin->deviceDescription(state->device().data())
                                                          : state->ref()->displayText();
    // The description is escaped because the lines are joined as HTML. The coloured notes below
    // are written as markup.
    lines << description.toHtmlEscaped();
    // Absent adds no line, so a device outside the configuration shows only its description and
    // any error.
    switch (m_model->presence(*state)) {
    case HLDeviceConBaseModel::Present:
        lines << QStringLiteral("<font color=\"darkgreen\">%1</font>").arg(QCoreApplication::translate("HLDeviceConBaseModel", "Device is present in configuration"));
        break;
    case HLDeviceConBaseModel::Mismatch:
        lines << QStringLiteral("<font color=\"red\">%1</font>").arg(QCoreApplication::translate("HLDeviceConBaseModel", "Device reference mismatch in configuration"));
        break;
    default:
        break;
    }
    if (state->error().isError())
        lines << QStringLiteral("<font color=\"red\">%1</font>").arg(errorText(state->error()).toHtmlEscaped());
    return lines.join(QStringLiteral("<br>"));
}

QVariant HLDeviceConModelParam::displayData(TreeParamsBaseItem *record, int role) const
{
    const HLDeviceConItem *item = itemOf(record);
    if (!item)
        return QVariant();
    const QSharedPointer<HLConfigDeviceStateRef> state = item->state();
    // Presence is asked for once per call and serves both columns.
    const HLDeviceConBaseModel::Presence presence = m_model->presence(*state);
    if (m_kind == Name) {
        // The reference's text names the model and where it was found.
        if (role == Qt::DisplayRole)
            return state->ref()->displayText();
        if (role == Qt::DecorationRole) {
            QString presenceIcon;
            // Absent leaves the state icon path empty. Present takes the ok icon and Mismatch
            // takes the error icon.
            if (presence != HLDeviceConBaseModel::Absent)
                presenceIcon = presence == HLDeviceConBaseModel::Present ? QStringLiteral(":/hlicons/ok.png")
                                                                         : QStringLiteral(":/hlicons/error.png");
            return HLDeviceTypeIcon::withState(state->ref(), presenceIcon);
        }
        return QVariant();
    }
    QBrush brush;
    QString text;
    // A connection error outranks presence, so a device that is present but failed still reads
    // "Connection Error" on the error brush.
    if (state->error().isError()) {
        text = QCoreApplication::translate("HLDeviceConBaseModel", "Connection Error");
        brush = TableViewSettings::instance()->errorBrush();
    } else if (presence == HLDeviceConBaseModel::Present) {
        text = QCoreApplication::translate("HLDeviceConBaseModel", "In configuration");
        brush = TableViewSettings::instance()->goodBrush();
    } else if (presence == HLDeviceConBaseModel::Mismatch) {
        text = QCoreApplication::translate("HLDeviceConBaseModel", "Reference mismatch");
        brush = TableViewSettings::instance()->errorBrush();
    } else {
        // "Not in configuration" has no brush, so only its text is returned and both colour roles
        // get nothing.
        text = QCoreApplication::translate("HLDeviceConBaseModel", "Not in configuration");
    }
    if (role == Qt::DisplayRole)
        return text;
    if (brush.style() == Qt::NoBrush)
        return QVariant();
    if (role == Qt::BackgroundRole)
        return brush;
    if (role == Qt::ForegroundRole)
        return QBrush(ZvTextContrast::textOn(brush.color()));
    return QVariant();
}
