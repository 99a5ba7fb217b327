#pragma once
// A one-column list of user names: the targets of a permission copy, or the sources offered for cloning.

#include <OxelGUIToolkit/StandardItemModel.h>

namespace tessel
{
class CUser;
}

class CUserListModel : public OxelGUIToolkit::CStandardItemModel
{
    Q_OBJECT

public:
    explicit CUserListModel(QObject* parent);

    // Checkable rows of the users that may receive the source's permissions and that the logged-in user may
    // change: nobody of a higher rank than the source, never the super user, only operators for an
    // administrator, never a nameless placeholder.
    void LoadCopyToUsers(tessel::CUser* source);
    // An empty first row (no source), then the logged-in user and every user of a lower rank.
    void LoadCopyFromUsers();
};
