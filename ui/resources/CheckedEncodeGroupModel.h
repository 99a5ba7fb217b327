#pragma once
// The groups of the resource tree with their cameras, each with a check box; pages read back the ticked cameras.
// A group's tick is its own: it ticks nothing under it, and the getters read only the cameras.

#include <Vistrel/EncodeLogicModel.h>

#include <vector>

class CCheckedEncodeGroupModel : public Vistrel::CEncodeLogicModel
{
    Q_OBJECT

public:
    explicit CCheckedEncodeGroupModel(QObject* parent = nullptr);

    // Camera IDs of the ticked cameras in tree order; a camera in two groups, ticked in both, comes twice.
    std::vector<unsigned int> GetCheckedCameras() const;
    // Ticks exactly the listed cameras and unticks every other one.
    void SetCheckedCameras(const std::vector<unsigned int>& cameraIDs);
    void ClearAllChecked();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
