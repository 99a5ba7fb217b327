#pragma once
// "Face Picture Comparison Info": one comparison in full, both faces at 360 x 400, the result mark between them,
// the capture's attributes and, for a match, the library person's record. It only displays.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

class QFrame;
class Ui_FaceContrastMoreDlg;

namespace Tessel
{
struct TwoFacePicsMoreInfo;

class CFaceContrastMoreDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CFaceContrastMoreDlg(QWidget* parent = nullptr);
    ~CFaceContrastMoreDlg() override;

    void ShowFaceContrastResult(const TwoFacePicsMoreInfo& info);

    Ui_FaceContrastMoreDlg* GetForm() const { return m_pUi.get(); }
    QFrame* GetResultMarkFrame() const { return m_pResultMarkFrame; }

public slots:
    void ClickedOKBtn();

private:
    void FitSize();

    std::unique_ptr<Ui_FaceContrastMoreDlg> m_pUi;
    QFrame* m_pResultMarkFrame = nullptr;
};
} // namespace Tessel
