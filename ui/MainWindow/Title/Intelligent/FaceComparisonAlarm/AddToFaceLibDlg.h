#pragma once
// "Add to face picture library": one captured face with the person it shows, added to a face picture library of
// a device. Which person fields show follows the device's face-library capability; the custom fields are the
// library's extended items. The upload runs on its own thread behind a modal wait dialog.

#include <Cravel/FaceDataLibraryCfg.h>
#include <Cravel/FaceDataRecordCfg.h>
#include <Cravel/FaceSearchCapabilities.h>
#include <Cravel/PersonnalInfoExtendListConfig.h>
#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QList>

#include <memory>
#include <string>

class CDeviceCombinationModel;
class QPixmap;
class Ui_CAddToFaceLibDlg;

namespace OxelGUIToolkit
{
class CLabel;
class CLineEdit;
class CSortFilterModel;
} // namespace OxelGUIToolkit

namespace tessel
{
class IAbstractDevice;
}

namespace Vistrel
{
class CINorvDeviceManagerModel;
}

namespace Tessel
{
class CFaceDataPublic;

class CAddToFaceLibDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CAddToFaceLibDlg(QWidget* parent = nullptr);
    ~CAddToFaceLibDlg() override;

    // Keeps a copy of the bytes and, when they decode, shows them and asks the chosen device afresh.
    bool ShowFacePic(char* picture, unsigned int length);
    void ShowFacePic(const QPixmap* picture);

    bool InitWnd();
    void SetUIEnabled(bool enable);
    bool SetFaceDataRecordConfig();
    bool AddRecord();

    Ui_CAddToFaceLibDlg* GetForm() const { return m_pUi.get(); }
    // The record of the last confirm, as it went to the upload.
    const Cravel::FaceDataRecordCfg& GetFaceDataRecord() const { return m_faceDataRecord; }
    const std::string& GetCurrentLibraryID() const { return m_strFDID; }

public slots:
    void OnApply();
    void OnComboProvinceChanged(int index);
    void OnComboDeviceChanged(int index);
    void OnComboFaceLibChanged(int index);

private:
    void ShowCustomFields();
    tessel::IAbstractDevice* DeviceAt(int row) const;
    // Makes the first listed device that keeps a face picture library the current one.
    void ChooseDeviceWithLibraries();
    void FitLabels();
    void FreePicture();

    Cravel::PersonnalInfoExtendListConfig m_personInfoExtendList;
    Cravel::FaceDataRecordCfg m_faceDataRecord;
    Cravel::FaceDataLibraryCfg m_faceDataLibrary;
    std::string m_strFDID;
    CFaceDataPublic* m_pFaceDataPublic = nullptr;
    int m_iLoginID = -1;
    std::string m_strDeviceGUID;
    std::string m_strDeviceName;
    char* m_pPicBuffer = nullptr;
    unsigned int m_uiPicLen = 0;
    Cravel::FaceDataLibraryCap m_faceDataLibraryCap;
    std::unique_ptr<Ui_CAddToFaceLibDlg> m_pUi;
    CDeviceCombinationModel* m_pDeviceModel = nullptr;
    OxelGUIToolkit::CSortFilterModel* m_pDeviceFilter = nullptr;
    OxelGUIToolkit::CSortFilterModel* m_pEncoderFilter = nullptr;
    bool m_bDeviceChosen = false;
    Vistrel::CINorvDeviceManagerModel* m_pNorvDeviceModel = nullptr;
    QList<OxelGUIToolkit::CLabel*> m_listLabelCustomFields;
    QList<OxelGUIToolkit::CLineEdit*> m_listLineEditCustomFields;
};
} // namespace Tessel
