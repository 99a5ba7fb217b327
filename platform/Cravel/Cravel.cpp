#include <Cravel/FDnameXmlParseConfig.h>
#include <Cravel/FaceDataRecordCfg.h>
#include <Cravel/PersonnalInfoExtendListConfig.h>

#include <QtCore/QXmlStreamReader>

namespace Cravel
{
namespace
{
// The text children of each element named item (at any depth), or nothing when the document does not
// parse.
bool ReadItems(const std::string& document, const QString& item,
               std::vector<std::vector<std::pair<QString, QString>>>& items)
{
    QXmlStreamReader reader(QByteArray::fromStdString(document));
    int depthInItem = 0;
    while (!reader.atEnd())
    {
        reader.readNext();
        if (reader.isStartElement())
        {
            if (depthInItem == 0 && reader.name() == item)
            {
                items.emplace_back();
                depthInItem = 1;
            }
            else if (depthInItem == 1)
            {
                const QString name = reader.name().toString();
                const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                if (reader.hasError())
                {
                    break;
                }
                items.back().emplace_back(name, text);
            }
        }
        else if (reader.isEndElement() && depthInItem == 1 && reader.name() == item)
        {
            depthInItem = 0;
        }
    }
    if (reader.hasError())
    {
        items.clear();
        return false;
    }
    return true;
}
} // namespace

PersonnalInfoExtendListConfig::PersonnalInfoExtendListConfig(const std::string& document)
{
    if (!document.empty())
    {
        Parse(document);
    }
}

void PersonnalInfoExtendListConfig::Parse(const std::string& document)
{
    m_vecList.clear();
    std::vector<std::vector<std::pair<QString, QString>>> items;
    if (!ReadItems(document, QStringLiteral("PersonInfoExtend"), items))
    {
        return;
    }
    for (const auto& fields : items)
    {
        PersonnalInfoExtend entry;
        for (const auto& field : fields)
        {
            if (field.first == QLatin1String("enable"))
            {
                entry.byEnable = field.second == QLatin1String("true") || field.second == QLatin1String("1") ? 1 : 0;
            }
            else if (field.first == QLatin1String("name"))
            {
                entry.strName = field.second.toStdString();
            }
            else if (field.first == QLatin1String("value"))
            {
                entry.strValue = field.second.toStdString();
            }
        }
        m_vecList.push_back(entry);
    }
}

FDnameXmlParseConfig::FDnameXmlParseConfig(const std::string& document)
{
    std::vector<std::vector<std::pair<QString, QString>>> items;
    if (!ReadItems(document, QStringLiteral("FDDescription"), items) || items.empty())
    {
        return;
    }
    for (const auto& field : items.front())
    {
        if (field.first == QLatin1String("name"))
        {
            m_strFirst = field.second.toStdString();
        }
        else if (field.first == QLatin1String("customInfo"))
        {
            m_strSecond = field.second.toStdString();
        }
    }
}

std::string FaceDataRecordCfg::StructToXML(const FaceDataRecordCfg& record)
{
    const auto element = [](const std::string& name, const std::string& text)
    { return "<" + name + ">" + text + "</" + name + ">"; };
    std::string xml = "<FaceAppendData>";
    xml += element("bornTime", record.strBornTime);
    xml += element("name", record.strName);
    xml += element("sex", record.strSex);
    xml += element("province", record.strProvince);
    xml += element("city", record.strCity);
    xml += element("certificateType", record.strCertificateType);
    if (record.bCertificateNumber)
    {
        xml += element("certificateNumber", record.strCertificateNumber);
    }
    if (record.bPhoneNumber)
    {
        xml += element("phoneNumber", record.strPhoneNumber);
    }
    xml += "<PersonInfoExtendList>";
    for (const PersonInfoExtendCfg& item : record.vecPersonInfoExtend)
    {
        xml += "<PersonInfoExtend>" + element("id", std::to_string(item.iID)) +
               element("enable", item.bEnable ? "true" : "false") + element("name", item.strName) +
               element("value", item.strValue) + "</PersonInfoExtend>";
    }
    xml += "</PersonInfoExtendList></FaceAppendData>";
    return xml;
}
} // namespace Cravel
