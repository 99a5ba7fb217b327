#pragma once
// The camera whose live view gives the comparison's second face, chosen from the encoding groups' tree.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

namespace Ui
{
class CCameraSelect;
}

namespace tessel
{
class ICamera;
}

namespace Vistrel
{
class CLogicModel;
}

namespace OxelGUIToolkit
{
class CSecondarySortFilterModel;
}

class CTreeViewWidget;

class CCameraSelect : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CCameraSelect(QWidget* parent = nullptr);
    ~CCameraSelect() override;

    // The camera of the last confirmation, null when none.
    tessel::ICamera* GetSelectCamera() const { return m_pSelectCamera; }
    CTreeViewWidget* GetTreeViewWidget() const;

public slots:
    void OnApplyBtn();
    void OnCloseBtn();

private:
    std::unique_ptr<Ui::CCameraSelect> m_pUi;
    OxelGUIToolkit::CSecondarySortFilterModel* m_pProxyModel = nullptr;
    Vistrel::CLogicModel* m_pGroupModel = nullptr;
    tessel::ICamera* m_pSelectCamera = nullptr;
};
