#pragma once
// The groups of the resource tree with their alarm inputs, each with a check box. Every alarm input also carries
// its type (role 698), so that pages can filter on it.

#include <Vistrel/AlarmInputLogicModel.h>

#include <vector>

class CCheckedAlarmInModel : public Vistrel::CAlarmInputLogicModel
{
    Q_OBJECT

public:
    explicit CCheckedAlarmInModel(QObject* parent = nullptr);

    // Alarm input IDs of the ticked alarm inputs in tree order.
    std::vector<unsigned int> GetCheckedAlarmIns() const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void InitModel();
    // Gives the type to the alarm inputs a group receives, quietly (no dataChanged).
    void OnModelRowsInserted(const QModelIndex& miParent, int iFirst, int iLast);
    // True when the alarm input of the row was found and its type stored.
    bool StoreAlarmInputType(const QModelIndex& index);
};
