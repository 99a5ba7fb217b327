#pragma once
// Person attributes of the face windows: gender, certificate type and native place as combo-box entries, read
// back as the keywords and codes that face records carry, and the native-place names by province and city code.
// The province and city table lives in the logic layer, which the face comparison alarms also read.

#include "logical/Common/ProvinceCityMap.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <string>
#include <vector>

class QWidget;

namespace OxelGUIToolkit
{
class CComboBox;
}

namespace Tessel
{
class CFaceDataPublic : public QObject
{
    Q_OBJECT

public:
    enum ComboBoxType : int
    {
        SexComboBox = 0,
        CertificateTypeComboBox = 1,
        CityComboBox = 2,
        ProvinceComboBox = 3,
    };
    using ProvinceInfo = tessel::CProvinceCityMap::ProvinceInfo;

    explicit CFaceDataPublic(QWidget* parent = nullptr);
    ~CFaceDataPublic() override;

    // Entries carry their code under Qt::UserRole; code 0 is "Unknown", read back as "unlimited".
    void InitComboBox(OxelGUIToolkit::CComboBox* box, std::vector<std::string> keywords, ComboBoxType kind,
                      bool addUnknown);
    void InitSex(OxelGUIToolkit::CComboBox* box, std::vector<std::string> keywords, bool addUnknown);
    void InitCertificateType(OxelGUIToolkit::CComboBox* box, std::vector<std::string> keywords, bool addUnknown);
    // The province's cities, then "Unknown" (100), which is made current.
    void InitCity(OxelGUIToolkit::CComboBox* box, int provinceCode);
    // The 34 provinces, then "Unknown" (100), which is made current.
    void InitProvince(OxelGUIToolkit::CComboBox* box);

    std::string GetTextFromComboBox(OxelGUIToolkit::CComboBox* box, ComboBoxType kind);
    std::string GetSex(OxelGUIToolkit::CComboBox* box);
    std::string GetCertificateType(OxelGUIToolkit::CComboBox* box);
    // Two digits at least; empty for 100 (not specified).
    std::string GetProvince(OxelGUIToolkit::CComboBox* box);
    std::string GetCity(OxelGUIToolkit::CComboBox* box);
    QString GetSex(std::string keyword);
    QString GetCertificateType(std::string keyword);

    void FillComboBoxByConfig(OxelGUIToolkit::CComboBox* box, std::string keyword, ComboBoxType kind);
    void FillSexComboBox(OxelGUIToolkit::CComboBox* box, std::string keyword);
    void FillCertificateType(OxelGUIToolkit::CComboBox* box, std::string keyword);
    void FillProvinceComboBox(OxelGUIToolkit::CComboBox* box, int provinceCode);
    void FillCityComboBox(OxelGUIToolkit::CComboBox* box, int cityCode);

    // Rebuilds the table in the interface language of the moment; the look-ups answer empty before.
    void InitProvinceCityMap();
    // Empty for code 100 (not specified) and for a code the table does not hold.
    QString GetProvinceName(int provinceCode) const;
    QString GetCityName(int provinceCode, int cityCode) const;
    QString GetLocalName(int provinceCode, int cityCode) const;

private:
    QWidget* m_pOwner = nullptr;
    tessel::CProvinceCityMap m_provinceCityMap;
};
} // namespace Tessel
