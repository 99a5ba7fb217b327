#include "ui/SystemOption/SysOptLeastPage.h"

namespace Tessel
{
CSysOptLeastPage::CSysOptLeastPage(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID)
    : CBaseSysOpt(ui, dialog, loginID)
{
    UpdateUi();
}

void CSysOptLeastPage::UpdateUi() {}

bool CSysOptLeastPage::Load()
{
    m_bLoaded = true;
    return true;
}

bool CSysOptLeastPage::IsChanged() const
{
    return false;
}

bool CSysOptLeastPage::Save(SavedResult& /*result*/)
{
    return true;
}

bool CSysOptLeastPage::CheckInputValid() const
{
    return true;
}
} // namespace Tessel
