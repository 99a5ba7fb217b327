/*
 * Shows one human target with its picture and a list of attribute rows. The attributes chosen in
 * the set-up decide which rows are used; the row walker fills the items from the top and hides
 * those left over. The frame is painted here in the accent colour.
 */
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/ObjectPropertyWid.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPanelFill.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui_ObjectPropertyWid.h"

namespace Tessel
{
E_MixTargetScreenGeometry CObjectPropertyWid::g_enumScreen = E_Screen_Upto1366;

CObjectPropertyWid::CObjectPropertyWid(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_ObjectPropertyWid>()), m_accent(0x60, 0xFF, 0xBA)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // The order is the order of filling, so it has to follow the layout from top to bottom.
    m_vecItems = {m_ui->widget, m_ui->widget_2, m_ui->widget_3, m_ui->widget_4, m_ui->widget_5, m_ui->widget_6};
}

CObjectPropertyWid::~CObjectPropertyWid() = default;

void CObjectPropertyWid::SetHumanProp(const tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo& human,
                                      tessel::INTEL_ALARM_OBJECT_TYPE type, const QString& cameraName)
{
    const QString stamp = StampText(QDateTime::currentDateTime());
    ShowTargetPicture(human.struBackgroundPic, human.struSubPic, human.bSaveBackground != 0, m_ui->m_pLabelImage,
                      CMixTargetSetupWid::GetObjType(type), cameraName, stamp);
    // No face rows here: the gender and glasses rows follow their own bits.
    CMixTargetRowWalker rows(m_vecItems, "Tessel::CObjectPropertyWid");
    // QT_TRANSLATE_NOOP passes the text on untranslated and marks it under the same context name
    // as the walker was given; the two names must stay equal.
    rows.HumanRows(CMixTargetSetupWid::GetPropToShow(type).dwPersonAttr, human, 0,
                   QT_TRANSLATE_NOOP("Tessel::CObjectPropertyWid", "Wear Glasses"));
    // Has to follow HumanRows, because it hides whatever items that call did not use.
    rows.HideRest();
}

void CObjectPropertyWid::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    PaintTargetPanel(this, m_accent, false);
}
} // namespace Tessel
