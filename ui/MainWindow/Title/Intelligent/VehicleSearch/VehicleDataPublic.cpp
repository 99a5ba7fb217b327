#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleDataPublic.h"

#include <OxelGUIToolkit/ComboBox.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QStandardItemModel>

namespace Tessel
{
namespace
{
struct BrandJump
{
    int iPosition;
    int iCode;
};

struct Choice
{
    const char* pText;
    const char* pKeyword;
};

#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleDataTables.inc"

constexpr int kFirstListedCode = 1025;

QString Translated(const char* text)
{
    return QCoreApplication::translate("Tessel::CVehicleDataPublic", text);
}

void AddChoices(OxelGUIToolkit::CComboBox* box, const Choice* choices, std::size_t count)
{
    if (box == nullptr)
    {
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        const QString text = Translated(choices[i].pText);
        box->AddItem(text, text, QString::fromLatin1(choices[i].pKeyword));
    }
}
} // namespace

CVehicleDataPublic::CVehicleDataPublic(QObject* parent) : QObject(parent)
{
    m_vecBrands.push_back({Translated(QT_TRANSLATE_NOOP("Tessel::CVehicleDataPublic", "ALL")), 65535});
    m_vecBrands.push_back({Translated(QT_TRANSLATE_NOOP("Tessel::CVehicleDataPublic", "Other")), 0});
    int code = kFirstListedCode;
    std::size_t jump = 0;
    for (std::size_t i = 0; i < sizeof(kBrandNames) / sizeof(kBrandNames[0]); ++i)
    {
        const int position = static_cast<int>(i) + 3;
        if (jump < sizeof(kBrandJumps) / sizeof(kBrandJumps[0]) && kBrandJumps[jump].iPosition == position)
        {
            code = kBrandJumps[jump++].iCode;
        }
        m_vecBrands.push_back({Translated(kBrandNames[i]), code++});
    }
}

void CVehicleDataPublic::InitVehicleBrand(QStandardItemModel* model)
{
    if (model == nullptr)
    {
        return;
    }
    for (std::size_t i = 0; i < m_vecBrands.size(); ++i)
    {
        auto* item = new QStandardItem(m_vecBrands[i].strName);
        item->setEditable(false);
        model->setItem(static_cast<int>(i), 0, item);
    }
}

void CVehicleDataPublic::InitVehicleColor(OxelGUIToolkit::CComboBox* box)
{
    AddChoices(box, kColors, sizeof(kColors) / sizeof(kColors[0]));
}

void CVehicleDataPublic::InitVehicleType(OxelGUIToolkit::CComboBox* box)
{
    AddChoices(box, kModels, sizeof(kModels) / sizeof(kModels[0]));
}

void CVehicleDataPublic::GetVehicleBrandMap(std::vector<_CAR_MAPPING_LOGO_>& brands) const
{
    brands = m_vecBrands;
}
} // namespace Tessel
