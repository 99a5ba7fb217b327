#pragma once
// The display settings of the mixed-target page: the attribute selections (one per process, read by the panels),
// the show-attributes switches and the basic settings, with their stored texts and last-saved copies.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupDefine.h"
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <Vistrel/ClientConfigManager.h>

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/PushButtonWithAttr.h"

#include <QtWidgets/QDialog>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;
class Ui_MixTargetSetupWid;

namespace Tessel
{
class BlueWarnDlg;

class CMixTargetSetupWid : public QDialog
{
    Q_OBJECT

public:
    // Builds the form, loads the settings into it and hands the saving switch and folder to the picture saver.
    explicit CMixTargetSetupWid(QWidget* parent = nullptr);
    ~CMixTargetSetupWid() override;

    // Loads the store again and shows it.
    void Init();

    static _TARGET_ATTR_TYPE_ GetPropToShow(tessel::INTEL_ALARM_OBJECT_TYPE type);
    static QString GetObjType(tessel::INTEL_ALARM_OBJECT_TYPE type);
    bool IsShowObjProp(tessel::INTEL_ALARM_OBJECT_TYPE type) const;
    MixTargetBasicSetupStruct GetBasicSetup() const { return m_struBasic; }
    static bool CheckAttriEnable(_TARGET_ATTR_TYPE_ selection, unsigned int mask, unsigned int word);
    void SetScreenGeometry(E_MixTargetScreenGeometry geometry) { m_eScreenGeometry = geometry; }

    void InitPropEnable();
    void InitPropFromXML(Vistrel::CClientConfigManager::ConfigKey key);
    // False when a value was not written; the last-saved copies then stay as they were.
    bool SaveBasicXML();
    bool SavePropToXML();
    // The widgets' values copied into memory first, then compared with the last-saved copies.
    bool IsBasicChanged();
    bool IsPropChanged();
    // The comparisons alone.
    bool IsBasicSettingsChanged() const;
    bool IsPropSettingsChanged() const;

    // The whole load: switches and basic settings, the five selections, then the last-saved copies.
    void LoadStore();
    void RevertBasic();
    void RevertProp();
    // When the stored path is empty: the target folder's "Alarm Data", created and stored at once as saved.
    void ApplyDefaultPicPath();

    static _TARGET_ATTR_TYPE_ m_struFace;
    static _TARGET_ATTR_TYPE_ m_struHuman;
    static _TARGET_ATTR_TYPE_ m_struCar;
    static _TARGET_ATTR_TYPE_ m_struTwoWheel;
    static _TARGET_ATTR_TYPE_ m_struThreeWheel;
    static _TARGET_ATTR_TYPE_ m_struFaceBackup;
    static _TARGET_ATTR_TYPE_ m_struHumanBackup;
    static _TARGET_ATTR_TYPE_ m_struCarBackup;
    static _TARGET_ATTR_TYPE_ m_struTwoWheelBackup;

    bool m_bShowFaceProp = false;
    bool m_bShowHumanProp = false;
    bool m_bShowCarProp = false;
    bool m_bShowTwoWheelProp = false;
    bool m_bShowFacePropBackup = false;
    bool m_bShowHumanPropBackup = false;
    bool m_bShowCarPropBackup = false;
    bool m_bShowTwoWheelPropBackup = false;
    MixTargetBasicSetupStruct m_struBasic;
    MixTargetBasicSetupStruct m_struBasicBackup;
    E_MixTargetScreenGeometry m_eScreenGeometry = E_Screen_Upto1366;

    int m_nFaceAttrNum = 0;
    int m_nCarAttrNum = 0;
    int m_nHumanAttrNum = 0;
    int m_nTwoWheelAttrNum = 0;
    int m_nThreeWheelAttrNum = 0;
    BlueWarnDlg* m_pWarnDlg = nullptr;

    Ui_MixTargetSetupWid& Form() const { return *m_ui; }
    // The folder chooser (Qt's own by default): parent, caption, start folder; an empty answer is a cancel.
    using FolderChooser = std::function<QString(QWidget*, const QString&, const QString&)>;
    static void SetFolderChooser(FolderChooser chooser);

Q_SIGNALS:
    void SignalSaved(bool bBasic);

private Q_SLOTS:
    void OnAttrBtnSignalClicked(Tessel::CPushButtonWithAttr::AttrStruct attr);
    void OnLiveViewModeChanged(QAbstractButton* pBtn);
    void OnShowObjChanged();
    void OnBtnSaveBasic();
    void OnBtnSaveProp();
    void OnCancel();
    void OnSavePicEnable();
    void OnPicPathClicked();
    void OnShowPropChanged();
    void OnShowSubPropChanged();
    void OnTabChanged(int index);

private:
    void ShowBasic();
    void ShowProp();
    void RefreshCaptions();
    void saveBasicToMemery();
    void savePropToMemery();
    void Notice(const QString& text);
    // The question box with the changed tab's text.
    BlueWarnDlg& WarnDlg(bool basic);

    std::unique_ptr<Ui_MixTargetSetupWid> m_ui;
    std::vector<std::pair<CPushButtonWithAttr*, CPushButtonWithAttr::AttrStruct>> m_vecAttrButtons;
};
} // namespace Tessel
