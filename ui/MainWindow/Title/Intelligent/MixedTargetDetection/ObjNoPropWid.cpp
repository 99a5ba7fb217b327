/*
 * Fills a picture-only panel from a vehicle or a human record. Both overloads pass the pictures,
 * the object name, the camera name and a time stamp to the shared fill functions, and differ in
 * the plate label.
 */
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/ObjNoPropWid.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPanelFill.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui_ObjNoPropWid.h"

namespace Tessel
{
CObjNoPropWid::CObjNoPropWid(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui_ObjNoPropWid>())
{
    m_ui->setupUi(this);
}

CObjNoPropWid::~CObjNoPropWid() = default;

void CObjNoPropWid::SetProp(const tessel::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& vehicle,
                            const QString& cameraName)
{
    // Shown again explicitly, since the other overload hides it and a panel may be filled more
    // than once.
    m_ui->m_pLabelPlate->show();
    // Taken once, so that the target picture and the plate picture carry the same time in their
    // names.
    const QString stamp = StampText(QDateTime::currentDateTime());
    ShowTargetPicture(vehicle.struBackgroundPic, vehicle.struSubPic, vehicle.bSaveBackground != 0, m_ui->m_pLabelImage,
                      CMixTargetSetupWid::GetObjType(tessel::INTEL_OBJECT_VEHICLE), cameraName, stamp);
    // A plate read as AB123 gives "Plate_AB123" and the stamp; without a reading the underscore
    // goes too.
    const QString plate = QString::fromStdString(vehicle.strPlate);
    ShowPlatePicture(vehicle, m_ui->m_pLabelPlate, cameraName,
                     tr("Plate") + (plate.isEmpty() ? QString() : QLatin1Char('_') + plate) + stamp);
}

void CObjNoPropWid::SetProp(const tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo& human,
                            tessel::INTEL_ALARM_OBJECT_TYPE type, const QString& cameraName)
{
    m_ui->m_pLabelPlate->hide();
    ShowTargetPicture(human.struBackgroundPic, human.struSubPic, human.bSaveBackground != 0, m_ui->m_pLabelImage,
                      CMixTargetSetupWid::GetObjType(type), cameraName, StampText(QDateTime::currentDateTime()));
}
} // namespace Tessel
