#pragma once
// The groups of the resource tree with their regions, each with a check box; pages read back the ticked regions.

#include <Vistrel/RegionLogicModel.h>

#include <vector>

class CCheckedRegionModel : public Vistrel::CRegionLogicModel
{
    Q_OBJECT

public:
    explicit CCheckedRegionModel(QObject* parent = nullptr);

    // Region IDs of the ticked regions in tree order.
    std::vector<unsigned int> GetCheckedRegions() const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
