#pragma once
// "Face Picture Comparison Info" behind "More": one face comparison result in full, the captured and the
// library face side by side with the capture's attributes and the library person's data.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/FaceConstrastMoreInfo.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>
#include <vector>

class Ui_FaceContrastSearchMoreDlg;

namespace OxelGUIToolkit
{
class CLabel;
}

class CFaceContrastSearchMoreDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CFaceContrastSearchMoreDlg(QWidget* parent = nullptr);
    ~CFaceContrastSearchMoreDlg() override;

    void ShowFaceContrastResult(const FaceConstrastMoreInfo& info);
    Ui_FaceContrastSearchMoreDlg* GetUi() const { return m_pUi.get(); }

    // The texts of the capture and person keywords ("middleAged" gives "Elderly"); unknown keywords none.
    static QString GenderText(const QString& keyword);
    static QString AgeText(const QString& keyword);
    static QString GlassesText(const QString& keyword);
    static QString SmileText(const QString& keyword);
    static QString MaskText(const QString& keyword);

public slots:
    void ClickedOKBtn();

private:
    std::unique_ptr<Ui_FaceContrastSearchMoreDlg> m_pUi;
    std::vector<OxelGUIToolkit::CLabel*> m_listCustomFieldLabels;
};
