#pragma once
// The tag model of the edit dialog: Index, Tag Name, Time, Edit, Delete and Locating, and the two edits.
// Neither edit changes rows itself: the controller's signals do, in every model over it.

#include "playwindow/ui/BaseTagFileModel.h"

namespace OxelPlayWindow
{
class CEditTagFileModel : public CBaseTagFileModel
{
    Q_OBJECT

public:
    // Positions of the name and time columns, which the dialog reads.
    static constexpr int kNameColumn = 1;
    static constexpr int kTimeColumn = 2;

    explicit CEditTagFileModel(CSearchLabelFileController* tags, QObject* parent = nullptr);

    // False when the controller is gone.
    bool DeleteLabel(unsigned int index);
    bool ModifyLabelName(unsigned int index, const std::string& name);
};
} // namespace OxelPlayWindow
