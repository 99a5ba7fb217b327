#pragma once
// The frequent-person page's camera tree: groups with their cameras, a check box on every row, and what the
// operator checked.

#include "ui/MainWindow/Title/Intelligent/CheckedCameraTreeModel.h"

namespace Tessel
{
class CFaceHighFrequencyModel : public CCheckedCameraTreeModel
{
    Q_OBJECT

public:
    CFaceHighFrequencyModel(tessel::IGroupManager* groupManager, QObject* parent = nullptr);

    void InitCameraModel();
};
} // namespace Tessel
