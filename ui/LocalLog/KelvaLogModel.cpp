#include "ui/LocalLog/KelvaLogModel.h"

CKelvaLogModel::CKelvaLogModel(QObject* parent) : CTreeViewModel(parent)
{
    InitModel();
}

void CKelvaLogModel::InitModel()
{
    const QStringList headers{tr("Operation time"),      tr("Major Type"),   tr("Minor Type"),
                              tr("Remote Operator"),     tr("Local Operator"), tr("Remote Host Address"),
                              tr("Channel Name"),        tr("AlarmIn Name"), tr("Operation")};
    setColumnCount(headers.size());
    for (int column = 0; column < headers.size(); ++column)
    {
        setHeaderData(column, Qt::Horizontal, headers.at(column));
        setHeaderData(column, Qt::Horizontal, 0x81, Qt::TextAlignmentRole);
    }
}
