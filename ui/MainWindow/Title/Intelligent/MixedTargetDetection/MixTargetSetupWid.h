#pragma once
// The display settings of the mixed-target page: the attribute selections (one per process, read by the panels),
// the show-attributes switches and the basic settings, with their stored texts and last-saved copies.

#include "logical/Alarm/IntelAlarmInfoStruct.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupDefine.h"

#include <Vistrel/ClientConfigManager.h>

#include <QtWidgets/QDialog>

namespace Tessel
{
class CMixTargetSetupWid : public QDialog
{
    Q_OBJECT

public:
    explicit CMixTargetSetupWid(QWidget* parent = nullptr);
    ~CMixTargetSetupWid() override;

    static _TARGET_ATTR_TYPE_ GetPropToShow(tessel::INTEL_ALARM_OBJECT_TYPE type);
    static QString GetObjType(tessel::INTEL_ALARM_OBJECT_TYPE type);
    bool IsShowObjProp(tessel::INTEL_ALARM_OBJECT_TYPE type) const;
    MixTargetBasicSetupStruct GetBasicSetup() const { return m_struBasic; }
    static bool CheckAttriEnable(_TARGET_ATTR_TYPE_ selection, unsigned int mask, unsigned int word);
    void SetScreenGeometry(E_MixTargetScreenGeometry geometry) { m_eScreenGeometry = geometry; }

    void InitPropEnable();
    void InitPropFromXML(Vistrel::CClientConfigManager::ConfigKey key);
    void SaveBasicXML();
    void SavePropToXML();
    bool IsBasicChanged() const;
    bool IsPropChanged() const;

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
};
} // namespace Tessel
