/*
 * Fills the panel of one vehicle and paints its frame. SetProp passes the pictures to the shared
 * fill functions, then walks the attributes chosen in the set-up and gives each the next free
 * item, so that the shown rows have no gaps. Brand and model codes become text through two local
 * tables. The painted corner colour comes from a member that ShowDefault can change.
 */
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/VehiclePropertyWid.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetNoIconPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPanelFill.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui_VehiclePropertyWid.h"

#include <OxelGUIToolkit/GUIToolkit.h>

namespace Tessel
{
E_MixTargetScreenGeometry CVehiclePropertyWid::g_enumScreen = E_Screen_Upto1366;

namespace
{
// A brand key and its name in the platform's multi-byte encoding.
struct VehicleBrandEntry
{
    std::uint32_t dwKey;
    char szName[32];
};

// Zero-filled: no brand names are supplied, so every brand shows empty.
VehicleBrandEntry g_struBrandTable[9000] = {};

// Looks the brand up by a key with the main brand in the upper 16 bits and the sub-brand in bits 8
// to 15: main 2 and sub 3 give 0x00020300. Sub-brands have to stay within 0 to 255, or their bits
// run into the main brand. The search is linear, and without a match the first entry is used.
QString BrandName(std::int32_t mainBrand, std::int32_t subBrand)
{
    const std::uint32_t key =
        (static_cast<std::uint32_t>(mainBrand) << 16) | (static_cast<std::uint32_t>(subBrand) << 8);
    const VehicleBrandEntry* found = &g_struBrandTable[0];
    for (const VehicleBrandEntry& entry : g_struBrandTable)
    {
        if (entry.dwKey == key)
        {
            found = &entry;
            break;
        }
    }
    return OxelGUIToolkit::ConvertToUnicode(found->szName);
}
} // namespace

CVehiclePropertyWid::CVehiclePropertyWid(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_VehiclePropertyWid>()), m_corner(242, 217, 117)
{
    m_ui->setupUi(this);
    // SetProp hands the items out in this order, so it has to match their order on the panel.
    m_vecItems = {m_ui->widget,   m_ui->widget_2, m_ui->widget_3, m_ui->widget_4, m_ui->widget_5,
                  m_ui->widget_6, m_ui->widget_7, m_ui->widget_8, m_ui->widget_9};
}

CVehiclePropertyWid::~CVehiclePropertyWid() = default;

QString CVehiclePropertyWid::VehicleModelText(std::uint32_t type)
{
    // The position is the type code less one: type 3 reads index 2, "Saloon". A new model goes at
    // the end, and the limit of 15 below moves with it.
    static const char* const kModels[] = {
        QT_TR_NOOP("Large-Size Coach"),
        QT_TR_NOOP("Truck"),
        QT_TR_NOOP("Saloon"),
        QT_TR_NOOP("Minibus"),
        QT_TR_NOOP("Small-Size Truck"),
        QT_TR_NOOP("Pedestrian"),
        QT_TR_NOOP("Bicycle"),
        QT_TR_NOOP("Tricycle"),
        QT_TR_NOOP("SUV/MPV"),
        QT_TR_NOOP("Medium-Size Coach"),
        QT_TR_NOOP("Motor Vehicle"),
        QT_TR_NOOP("Non-Motor Vehicle"),
        QT_TR_NOOP("Sedan"),
        QT_TR_NOOP("MiniCar"),
        QT_TR_NOOP("Pickup Truck"),
    };
    // The range is tested before the subtraction, as type 0 would wrap to a huge index. The
    // translation happens at the call, so the text follows the language in use then.
    return type >= 1 && type <= 15 ? tr(kModels[type - 1]) : QString();
}

void CVehiclePropertyWid::SetProp(const tessel::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& info,
                                  const QString& cameraName)
{
    const QString stamp = StampText(QDateTime::currentDateTime());
    const QString plate = QString::fromStdString(info.strPlate);
    // Used in both picture names, with its underscore, and empty when no plate was read.
    const QString platePart = plate.isEmpty() ? QString() : QLatin1Char('_') + plate;
    ShowTargetPicture(info.struBackgroundPic, info.struSubPic, info.bSaveBackground != 0, m_ui->m_pLabelImage,
                      CMixTargetSetupWid::GetObjType(tessel::INTEL_OBJECT_VEHICLE), cameraName, stamp, platePart);
    ShowPlatePicture(info, m_ui->m_pLabelPlate, cameraName, tr("Plate") + platePart + stamp);

    const std::uint32_t selection = CMixTargetSetupWid::GetPropToShow(tessel::INTEL_OBJECT_VEHICLE).dwVehicleAttr;
    std::size_t index = 0;
    // Gives the next unused item, or null when the items run out, which is why each caller tests
    // the result.
    auto next = [&]() -> CMixTargetNoIconPropItem*
    { return index < m_vecItems.size() ? m_vecItems[index++] : nullptr; };
    // The tests run in a fixed order, so the selection decides which rows appear but not their
    // sequence. With plate number and colour chosen, the plate takes item 0 and the colour item 1.
    if ((selection & ATTR_PLATE_NO) != 0)
    {
        if (CMixTargetNoIconPropItem* item = next())
        {
            item->SetText(tr("Plate No."));
            item->SetItemText(plate);
        }
    }
    if ((selection & ATTR_VEHICLE_TYPE) != 0)
    {
        if (CMixTargetNoIconPropItem* item = next())
        {
            item->SetText(tr("Vehicle Model"));
            item->SetItemText(VehicleModelText(info.nVehicleType));
        }
    }
    if ((selection & ATTR_VEHICLE_BRAND) != 0)
    {
        if (CMixTargetNoIconPropItem* item = next())
        {
            item->SetText(tr("Brand"));
            item->SetItemText(BrandName(info.nMainBrand, info.nSubBrand));
        }
    }
    if ((selection & ATTR_VEHICLE_COLOR) != 0)
    {
        if (CMixTargetNoIconPropItem* item = next())
        {
            item->SetText(tr("Vehicle Color"));
            item->SetColor(info.eVehicleColor);
        }
    }
    // index now counts the items used; in that example items 2 to 8 are hidden.
    for (std::size_t i = index; i < m_vecItems.size(); ++i)
    {
        m_vecItems[i]->SetVisible(false);
    }
}

void CVehiclePropertyWid::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Reads the colour at each paint, so one set by ShowDefault appears with the next repaint.
    PaintTargetPanel(this, m_corner, false);
}
} // namespace Tessel
