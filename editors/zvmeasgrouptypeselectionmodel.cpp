/*
 * Lists the group types that a channel's acquisition configuration allows, one type pointer per
 * row, in a single read-only column; setChannel replaces every row at once.
 */
#include "editors/zvmeasgrouptypeselectionmodel.h"

#include "uikit/tableparameter.h"
#include "xwmeas/zvacqchannelconfig.h"

namespace {

class GroupTypeParam : public TableParameter<const XwMeas::ZvMeasGroupType *>
{
public:
    QString name() const override
    {
        // Translated under the model's context, because the column class has no translation
        // context of its own.
        return QCoreApplication::translate("ZvMeasGroupTypeSelectionModel", "Measurement Type");
    }
    int width() const override { return 180; }
    bool isReadOnly(const XwMeas::ZvMeasGroupType *) const override { return true; }
    QVariant displayData(const XwMeas::ZvMeasGroupType *type, int role) const override
    {
        // Only the display and tool-tip roles carry the type's name; any other role, or a null
        // type, gives an empty QVariant.
        if (!type || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return QVariant();
        return type->displayName();
    }
};

} // namespace

ZvMeasGroupTypeSelectionModel::ZvMeasGroupTypeSelectionModel(QObject *parent)
    : TableParamsModel<const XwMeas::ZvMeasGroupType>(parent)
{
    addParameter(new GroupTypeParam);
}

void ZvMeasGroupTypeSelectionModel::setChannel(HLConfigChannelZvAcq *ch)
{
    m_channel = ch;
    // A null channel, or one without an acquisition configuration, gives an empty list, so
    // setRecords clears the table.
    const XwMeas::ZvAcqChannelConfig *acq = ch ? ch->acqConfig() : nullptr;
    QList<const XwMeas::ZvMeasGroupType *> types;
    if (acq)
        types = acq->allowedGroupTypes();
    setRecords(types);
}
