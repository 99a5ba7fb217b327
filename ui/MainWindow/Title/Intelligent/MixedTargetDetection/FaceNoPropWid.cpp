#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/FaceNoPropWid.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPanelFill.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui_FaceNoPropWid.h"

namespace Tessel
{
CFaceNoPropWid::CFaceNoPropWid(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui_FaceNoPropWid>())
{
    m_ui->setupUi(this);
}

CFaceNoPropWid::~CFaceNoPropWid() = default;

void CFaceNoPropWid::SetFaceProp(const tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face,
                                 const QString& cameraName)
{
    ShowTargetPicture(face.struBackgroundPic, face.struSubPic, face.bSaveBackground != 0, m_ui->imgFace,
                      CMixTargetSetupWid::GetObjType(tessel::INTEL_OBJECT_FACE), cameraName,
                      StampText(QDateTime::currentDateTime()));
}

void CFaceNoPropWid::SetHumanProp(const tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo& human,
                                  tessel::INTEL_ALARM_OBJECT_TYPE type,
                                  const tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face,
                                  const QString& cameraName)
{
    const QString stamp = StampText(QDateTime::currentDateTime());
    ShowTargetPicture(human.struBackgroundPic, human.struSubPic, human.bSaveBackground != 0, m_ui->imgHuman,
                      CMixTargetSetupWid::GetObjType(type), cameraName, stamp);
    ShowFaceOfHuman(human, face, m_ui->imgFace, cameraName, stamp);
}
} // namespace Tessel
