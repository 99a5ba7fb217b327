#pragma once
// The vocabulary of the vehicle search: brands with the codes devices report and accept, and the colour and
// vehicle model choices with the devices' keywords. Built once; the page fills its lists from it.

#include <OxelGUIToolkit/ObjectSingleton.h>

#include <QtCore/QObject>
#include <QtCore/QString>

#include <vector>

class QStandardItemModel;

namespace OxelGUIToolkit
{
class CComboBox;
}

namespace Tessel
{
struct _CAR_MAPPING_LOGO_
{
    QString strName; // translated
    int iCode = 0;
};

class CVehicleDataPublic : public QObject, public OxelGUIToolkit::CObjectSingleton<CVehicleDataPublic>
{
    Q_OBJECT

public:
    explicit CVehicleDataPublic(QObject* parent = nullptr);

    // None of the fillers clears its target first.
    void InitVehicleBrand(QStandardItemModel* model);
    void InitVehicleColor(OxelGUIToolkit::CComboBox* box);
    void InitVehicleType(OxelGUIToolkit::CComboBox* box);
    void GetVehicleBrandMap(std::vector<_CAR_MAPPING_LOGO_>& brands) const;

private:
    std::vector<_CAR_MAPPING_LOGO_> m_vecBrands;
};
} // namespace Tessel
