#pragma once
// The resources overview's table: "Resource", "Used" and "Total".

#include "ui/MainWindow/ResourceStatus.h"

#include <OxelGUIToolkit/TreeViewModel.h>

namespace Tessel
{
class CResourceManagementStatusModel : public OxelGUIToolkit::CTreeViewModel
{
    Q_OBJECT

public:
    explicit CResourceManagementStatusModel(QObject* parent = nullptr);
    ~CResourceManagementStatusModel() override;

    // Appends the row at the end.
    void AddResourceModel(const ResourceStatus& status);
};
} // namespace Tessel
