#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/FacePropertyWid.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPanelFill.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui_FacePropertyWid.h"

namespace Tessel
{
E_MixTargetScreenGeometry CFacePropertyWid::g_enumScreen = E_Screen_Upto1366;

namespace
{
constexpr const char* kContext = "Tessel::CFacePropertyWid";
}

CFacePropertyWid::CFacePropertyWid(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_FacePropertyWid>()), m_accent(0xDF, 0x60, 0xFF)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    m_vecItems = {m_ui->widget, m_ui->widget_2, m_ui->widget_3, m_ui->widget_4, m_ui->widget_5, m_ui->widget_6};
}

CFacePropertyWid::~CFacePropertyWid() = default;

void CFacePropertyWid::SetFaceProp(const tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face,
                                   const QString& cameraName)
{
    const QString stamp = StampText(QDateTime::currentDateTime());
    ShowTargetPicture(face.struBackgroundPic, face.struSubPic, face.bSaveBackground != 0, m_ui->imgFace,
                      CMixTargetSetupWid::GetObjType(tessel::INTEL_OBJECT_FACE), cameraName, stamp);
    CMixTargetRowWalker rows(m_vecItems, kContext);
    rows.FaceRows(CMixTargetSetupWid::GetPropToShow(tessel::INTEL_OBJECT_FACE).dwPersonAttr, face);
    rows.HideRest();
}

void CFacePropertyWid::SetHumanProp(const tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo& human,
                                    tessel::INTEL_ALARM_OBJECT_TYPE type,
                                    const tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face,
                                    const QString& cameraName)
{
    const QString stamp = StampText(QDateTime::currentDateTime());
    ShowTargetPicture(human.struBackgroundPic, human.struSubPic, human.bSaveBackground != 0, m_ui->imgHuman,
                      CMixTargetSetupWid::GetObjType(type), cameraName, stamp);
    ShowFaceOfHuman(human, face, m_ui->imgFace, cameraName, stamp);
    const std::uint32_t faceSelection = CMixTargetSetupWid::GetPropToShow(tessel::INTEL_OBJECT_FACE).dwPersonAttr;
    CMixTargetRowWalker rows(m_vecItems, kContext);
    rows.FaceRows(faceSelection, face);
    rows.HumanRows(CMixTargetSetupWid::GetPropToShow(type).dwPersonAttr, human, faceSelection,
                   QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Glasses"));
    rows.HideRest();
}

void CFacePropertyWid::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    PaintTargetPanel(this, m_accent, true);
}
} // namespace Tessel
