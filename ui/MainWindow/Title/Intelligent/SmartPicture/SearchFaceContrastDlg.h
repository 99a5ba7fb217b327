#pragma once
// "Face Picture Comparison Info" of the devices that ask for it: the captured face, the library face it was
// compared with, up to five compared library faces as thumbnails and the selected person's data. The pictures
// are fetched from the device; the device's login goes only to URLs at the device. GUI thread only.

#include <PluginAPI/Entity/LoginParam.h>

#include <Cravel/FaceContrastSearchResultCfg.h>
#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <Rekmo/SearchFaceImageFileByORVIX.h>

#include <memory>
#include <string>

class Ui_SearchFaceContrastDlg;

namespace OxelGUIToolkit
{
class CLabel;
}

namespace Tessel
{
class CFaceDataPublic;

class CSearchFaceContrastDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CSearchFaceContrastDlg(QWidget* parent = nullptr);
    ~CSearchFaceContrastDlg() override;

    void SetLoginCfg(const tessel::LoginParam& login);
    void SetFaceContrastMatchStruct(const Rekmo::FCImageInfo& info);
    void ShowFaceContrastResult();
    // number from 1.
    void ShowImageInfor(int number);
    // index from 0.
    void ShowExtendInfo(int index);
    void GetPicByUrl(std::string url);
    void SetPicture(OxelGUIToolkit::CLabel* label);
    void ClearAlarmPicBorder();

    Ui_SearchFaceContrastDlg* GetUi() const { return m_pUi.get(); }
    int GetSelectedFace() const { return m_nSelectedFace; }

public slots:
    void OnPicWndContrastFaceSelectChanged();
    void ClickedOKBtn();

private:
    OxelGUIToolkit::CLabel* Thumbnail(int number) const;

    std::unique_ptr<Ui_SearchFaceContrastDlg> m_pUi;
    Rekmo::FCImageInfo m_faceContrastInfo;
    Cravel::StruPicBuff m_picBuffer;
    int m_nSelectedFace = 0;
    CFaceDataPublic* m_pFaceDataPublic = nullptr;
    std::string m_strUserName;
    std::string m_strPassword;
    // Where the device is: its login goes to no other server.
    tessel::LoginParam m_login;
};
} // namespace Tessel

// The person-attribute tables the comparison detail dialog shares.
extern Tessel::CFaceDataPublic g_FDPublic;
