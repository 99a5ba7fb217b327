#pragma once
// The face check-in page's camera tree: groups with their cameras, a check box on every row, and what the
// operator checked.

#include "ui/MainWindow/Title/Intelligent/CheckedCameraTreeModel.h"

namespace Tessel
{
class CFaceCheckInModel : public CCheckedCameraTreeModel
{
    Q_OBJECT

public:
    CFaceCheckInModel(tessel::IGroupManager* groupManager, QObject* parent);

    void InitCameraModel();
};
} // namespace Tessel
