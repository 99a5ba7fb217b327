#pragma once
// The people counting page in a fixed-size dialog.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Tessel
{
class CPeopleCountingDlg;

class CPeopleCountingDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CPeopleCountingDialog(QWidget* parent = nullptr);

    CPeopleCountingDlg* GetPage() const { return m_pPage; }

public slots:
    void OnClose();

private:
    CPeopleCountingDlg* m_pPage;
};
} // namespace Tessel
