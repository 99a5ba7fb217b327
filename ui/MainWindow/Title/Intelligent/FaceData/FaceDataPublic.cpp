#include "ui/MainWindow/Title/Intelligent/FaceData/FaceDataPublic.h"

#include <OxelGUIToolkit/ComboBox.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QWidget>

#include <cstring>

namespace Tessel
{
namespace
{
const char kContext[] = "Tessel::CFaceDataPublic";
constexpr int kUnknownPlace = 100;

struct Keyword
{
    const char* keyword;
    int code;
    const char* text;
};

const Keyword kSexes[] = {
    {"male", 1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Male")},
    {"female", 2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Female")},
};

const Keyword kCertificates[] = {
    {"ID", 1, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "ID Card")},
    {"officerID", 2, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Officer ID")},
    {"passportID", 3, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Passport")},
    {"other", 4, QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Other Card")},
};

QString Translate(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

void Append(OxelGUIToolkit::CComboBox* box, const QString& text, int code)
{
    box->insertItem(box->count(), QIcon(), text, code);
}

template <std::size_t N>
void InitKeywords(OxelGUIToolkit::CComboBox* box, const std::vector<std::string>& keywords, bool addUnknown,
                  const Keyword (&table)[N])
{
    if (box == nullptr || keywords.empty())
    {
        return;
    }
    for (const std::string& keyword : keywords)
    {
        for (const Keyword& row : table)
        {
            if (keyword == row.keyword)
            {
                Append(box, Translate(row.text), row.code);
            }
        }
    }
    int current = box->findData(1, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (addUnknown)
    {
        Append(box, Translate(QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Unknown")), 0);
        current = box->findData(0, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    box->setCurrentIndex(current);
}

int CurrentCode(OxelGUIToolkit::CComboBox* box)
{
    return box->itemData(box->currentIndex(), Qt::UserRole).toInt();
}

template <std::size_t N> std::string KeywordOf(int code, const Keyword (&table)[N])
{
    if (code == 0)
    {
        return "unlimited";
    }
    for (const Keyword& row : table)
    {
        if (row.code == code)
        {
            return row.keyword;
        }
    }
    return std::string();
}

template <std::size_t N> int CodeOf(const std::string& keyword, const Keyword (&table)[N])
{
    for (const Keyword& row : table)
    {
        if (keyword == row.keyword)
        {
            return row.code;
        }
    }
    return 0;
}

void SelectCode(OxelGUIToolkit::CComboBox* box, int code)
{
    box->setCurrentIndex(box->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

std::string CodeText(OxelGUIToolkit::CComboBox* box)
{
    if (box == nullptr)
    {
        return std::string();
    }
    const int code = CurrentCode(box);
    if (code == -1 || code == kUnknownPlace)
    {
        return std::string();
    }
    const QString text = code <= 9 ? QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0')) : QString::number(code);
    return text.toStdString();
}
} // namespace

CFaceDataPublic::CFaceDataPublic(QWidget* parent) : QObject(parent), m_pOwner(parent) {}

CFaceDataPublic::~CFaceDataPublic() = default;

void CFaceDataPublic::InitComboBox(OxelGUIToolkit::CComboBox* box, std::vector<std::string> keywords, ComboBoxType kind,
                                   bool addUnknown)
{
    if (box == nullptr || kind < 0 || keywords.empty())
    {
        return;
    }
    box->clear();
    if (kind == CertificateTypeComboBox)
    {
        InitCertificateType(box, std::move(keywords), addUnknown);
    }
    else if (kind == SexComboBox)
    {
        InitSex(box, std::move(keywords), addUnknown);
    }
}

void CFaceDataPublic::InitSex(OxelGUIToolkit::CComboBox* box, std::vector<std::string> keywords, bool addUnknown)
{
    InitKeywords(box, keywords, addUnknown, kSexes);
}

void CFaceDataPublic::InitCertificateType(OxelGUIToolkit::CComboBox* box, std::vector<std::string> keywords,
                                          bool addUnknown)
{
    InitKeywords(box, keywords, addUnknown, kCertificates);
}

void CFaceDataPublic::InitCity(OxelGUIToolkit::CComboBox* box, int provinceCode)
{
    if (box == nullptr || provinceCode < 0)
    {
        return;
    }
    box->clear();
    std::size_t count = 0;
    const tessel::ProvinceRow* provinces = tessel::GetProvinceRows(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        if (provinces[i].iCode != provinceCode)
        {
            continue;
        }
        for (std::size_t c = 0; c < provinces[i].uiCityCount; ++c)
        {
            const tessel::CityRow& city = provinces[i].pCities[c];
            // The combo's own text for Dehong; the look-up table keeps "Dehong'an".
            const bool dehong = provinceCode == 53 && city.iCode == 31;
            Append(box,
                   dehong ? Translate(QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Dehong")) : Translate(city.pText),
                   city.iCode);
        }
    }
    Append(box, Translate(QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Unknown")), kUnknownPlace);
    SelectCode(box, kUnknownPlace);
}

void CFaceDataPublic::InitProvince(OxelGUIToolkit::CComboBox* box)
{
    if (box == nullptr)
    {
        return;
    }
    box->clear();
    std::size_t count = 0;
    const tessel::ProvinceRow* provinces = tessel::GetProvinceRows(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        Append(box, Translate(provinces[i].pText), provinces[i].iCode);
    }
    Append(box, Translate(QT_TRANSLATE_NOOP("Tessel::CFaceDataPublic", "Unknown")), kUnknownPlace);
    SelectCode(box, kUnknownPlace);
}

std::string CFaceDataPublic::GetTextFromComboBox(OxelGUIToolkit::CComboBox* box, ComboBoxType kind)
{
    if (box == nullptr || kind < 0 || kind > ProvinceComboBox)
    {
        return std::string();
    }
    switch (kind)
    {
    case SexComboBox:
        return GetSex(box);
    case CertificateTypeComboBox:
        return GetCertificateType(box);
    case CityComboBox:
        return GetCity(box);
    case ProvinceComboBox:
        return GetProvince(box);
    }
    return std::string();
}

std::string CFaceDataPublic::GetSex(OxelGUIToolkit::CComboBox* box)
{
    return box != nullptr ? KeywordOf(CurrentCode(box), kSexes) : std::string();
}

std::string CFaceDataPublic::GetCertificateType(OxelGUIToolkit::CComboBox* box)
{
    return box != nullptr ? KeywordOf(CurrentCode(box), kCertificates) : std::string();
}

std::string CFaceDataPublic::GetProvince(OxelGUIToolkit::CComboBox* box)
{
    return CodeText(box);
}

std::string CFaceDataPublic::GetCity(OxelGUIToolkit::CComboBox* box)
{
    return CodeText(box);
}

QString CFaceDataPublic::GetSex(std::string keyword)
{
    if (keyword == "male")
    {
        return tr("Male");
    }
    if (keyword == "female")
    {
        return tr("Female");
    }
    return tr("Unknown");
}

QString CFaceDataPublic::GetCertificateType(std::string keyword)
{
    if (keyword == "officerID")
    {
        return tr("Officer ID");
    }
    if (keyword == "ID")
    {
        return tr("ID Card");
    }
    if (keyword == "unlimited")
    {
        return tr("Unknown");
    }
    if (keyword == "passportID")
    {
        return tr("Passport");
    }
    if (keyword == "other")
    {
        return tr("Other Card");
    }
    return QString();
}

void CFaceDataPublic::FillComboBoxByConfig(OxelGUIToolkit::CComboBox* box, std::string keyword, ComboBoxType kind)
{
    if (box == nullptr || kind < 0)
    {
        return;
    }
    if (kind == CertificateTypeComboBox)
    {
        FillCertificateType(box, std::move(keyword));
    }
    else if (kind == SexComboBox)
    {
        FillSexComboBox(box, std::move(keyword));
    }
}

void CFaceDataPublic::FillSexComboBox(OxelGUIToolkit::CComboBox* box, std::string keyword)
{
    if (box != nullptr)
    {
        SelectCode(box, CodeOf(keyword, kSexes));
    }
}

void CFaceDataPublic::FillCertificateType(OxelGUIToolkit::CComboBox* box, std::string keyword)
{
    if (box != nullptr)
    {
        SelectCode(box, CodeOf(keyword, kCertificates));
    }
}

void CFaceDataPublic::FillProvinceComboBox(OxelGUIToolkit::CComboBox* box, int provinceCode)
{
    if (box != nullptr && provinceCode >= 0)
    {
        SelectCode(box, provinceCode);
    }
}

void CFaceDataPublic::FillCityComboBox(OxelGUIToolkit::CComboBox* box, int cityCode)
{
    if (box != nullptr && cityCode >= 0)
    {
        SelectCode(box, cityCode);
    }
}

void CFaceDataPublic::InitProvinceCityMap()
{
    m_provinceCityMap.InitProvinceCityMap();
}

QString CFaceDataPublic::GetProvinceName(int provinceCode) const
{
    return m_provinceCityMap.GetProvinceName(provinceCode);
}

QString CFaceDataPublic::GetCityName(int provinceCode, int cityCode) const
{
    return m_provinceCityMap.GetCityName(provinceCode, cityCode);
}

QString CFaceDataPublic::GetLocalName(int provinceCode, int cityCode) const
{
    return m_provinceCityMap.GetLocalName(provinceCode, cityCode);
}
} // namespace Tessel
