#pragma once
// Device-access layer: the configuration-parameter envelope. One object per configuration class (a process-wide
// singleton of the derived class) gets and sets a parameter record T of an access-control host through the
// gateway. The derived class builds the request, reads the record from the parsed values and prepares the values
// to set. Calls on one configuration class must not overlap. Its users build with TinyXML's STL interface.

#ifndef TIXML_USE_STL
#error "The configuration envelope needs TinyXML with TIXML_USE_STL."
#endif

#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Zebo/Zebo.h>

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace gnt
{
struct ZeboConfigValue
{
    std::string strValue;
    std::string strOptValue;
};

namespace details
{
// The reply buffer of a configuration read.
constexpr unsigned int kConfigReplySize = 1048576;

inline Zebo::struZeboDevTarget MakeDevTarget(const std::string& deviceGuid)
{
    Zebo::struZeboDevTarget target;
    std::memset(&target, 0, sizeof(target));
    std::memcpy(target.szDevice, deviceGuid.data(), std::min(deviceGuid.size(), sizeof(target.szDevice) - 1));
    return target;
}

// A value of the set document, which is built by hand: it can neither end its attribute nor add elements.
inline std::string EscapeAttribute(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text)
    {
        switch (c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

inline std::string AttributeText(const TiXmlElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value != nullptr ? value : "";
}
} // namespace details

template <class T> class AbstractZeboConfigParams
{
public:
    virtual ~AbstractZeboConfigParams() = default;

    // Blocks for the host's answer. False stores the gateway's last error as the thread's last error.
    virtual bool GetConfigParams(const std::string& deviceGuid, T& params)
    {
        m_stParams = params;
        // Each read starts empty: a key one host's reply leaves out must not keep another host's value.
        m_mapParsedValues.clear();
        CreateRequestXML();
        const Zebo::struZeboDevTarget target = details::MakeDevTarget(deviceGuid);
        std::unique_ptr<char[]> reply(new char[details::kConfigReplySize]());
        unsigned int length = 0;
        if (Zebo::Zebo_GetDevConfig(target, m_strRequestXML.c_str(), reply.get(), details::kConfigReplySize, &length) !=
            0)
        {
            reply.reset();
            const Tamber::Error::_ErrorCode error = Zebo::Zebo_GetLastError();
            Tamber::Error::SetLastError(error);
            TLOG_ERROR("gnt", "Failed to Zebo_GetDevConfig. Device [%s], ErrorCode [%d-%d].", deviceGuid.c_str(),
                       error.module, error.code);
            return false;
        }
        reply[details::kConfigReplySize - 1] = '\0';
        if (!ParseParamsXML(reply.get()))
        {
            const Tamber::Error::_ErrorCode error = Zebo::Zebo_GetLastError();
            Tamber::Error::SetLastError(error);
            TLOG_ERROR("gnt", "Failed to Zebo_GetDevConfig. Device [%s], ErrorCode [%d-%d] Rsp [%s].",
                       deviceGuid.c_str(), error.module, error.code, reply.get());
            return false;
        }
        reply.reset();
        FillConfigParams(params);
        return true;
    }

    virtual bool SetConfigParams(const std::string& deviceGuid, const T& params)
    {
        PrepareParams(params);
        CreateParamsXML();
        const Zebo::struZeboDevTarget target = details::MakeDevTarget(deviceGuid);
        if (Zebo::Zebo_SetDevConfig(target, m_strSetXML.c_str()) == 0)
        {
            return true;
        }
        Tamber::Error::SetLastError(Zebo::Zebo_GetLastError());
        return false;
    }

protected:
    virtual void CreateRequestXML() = 0;
    virtual void FillConfigParams(T& params) = 0;

public:
    // The reply's values by key, into the parsed values.
    virtual bool ParseParamsXML(const char* szParamsXML)
    {
        TiXmlDocument document;
        document.Parse(szParamsXML != nullptr ? szParamsXML : "", nullptr, TIXML_ENCODING_UTF8);
        if (document.Error())
        {
            TLOG_ERROR("gnt", "Failed to parse szParamsXML [%s]. error msg [%s] error position roc-col [%d-%d]",
                       szParamsXML != nullptr ? szParamsXML : "", document.ErrorDesc(), document.ErrorRow(),
                       document.ErrorCol());
            return false;
        }
        const TiXmlElement* root = document.RootElement();
        if (root == nullptr)
        {
            TLOG_DEBUG("gnt", "The reply has no root element.");
            return false;
        }
        const TiXmlElement* data = root->FirstChildElement("data");
        if (data == nullptr)
        {
            TLOG_DEBUG("gnt", "The reply has no data element.");
            return false;
        }
        const TiXmlElement* first = data->FirstChildElement();
        if (first == nullptr)
        {
            return true;
        }
        if (first->ValueStr() == "RequestXml")
        {
            const char* text = first->GetText();
            m_mapParsedValues["RequestXml"] = text != nullptr ? text : "";
            return true;
        }
        for (const TiXmlElement* item = first; item != nullptr; item = item->NextSiblingElement())
        {
            const std::string key = details::AttributeText(item, "cfgKey");
            if (key.empty())
            {
                continue;
            }
            std::string value = details::AttributeText(item, "cfgValue");
            if (value.empty() && item->Attribute("optValue") != nullptr)
            {
                value = item->Attribute("optValue");
            }
            m_mapParsedValues[key] = value;
        }
        return true;
    }

    // The set document from the head and the values to set; always true.
    virtual bool CreateParamsXML()
    {
        std::string document = m_strSetHeadXML;
        int id = 1;
        for (const auto& entry : m_mapSetValues)
        {
            document += "<devparam id = \"" + std::to_string(id++) + "\" cfgKey = \"" +
                        details::EscapeAttribute(entry.first) + "\" cfgValue = \"" +
                        details::EscapeAttribute(entry.second.strValue) + "\" optValue = \"" +
                        details::EscapeAttribute(entry.second.strOptValue) + "\" option=\"\"/>";
        }
        document += "</data></table>";
        m_strSetXML = document;
        return true;
    }

protected:
    virtual void PrepareParams(const T& params) = 0;

    // The parsed value of the key; empty when the reply had none.
    std::string ParsedValue(const std::string& key) const
    {
        const auto found = m_mapParsedValues.find(key);
        return found != m_mapParsedValues.end() ? found->second : std::string();
    }
    int ParsedInt(const std::string& key) const
    {
        const std::string text = ParsedValue(key);
        return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    }

public:
    // What the last read parsed and the last set sent, for the layer's own checks.
    const std::map<std::string, std::string>& ParsedValues() const { return m_mapParsedValues; }
    const std::string& SetXML() const { return m_strSetXML; }
    const std::string& RequestXML() const { return m_strRequestXML; }

protected:
    std::string m_strRequestXML;
    std::map<std::string, std::string> m_mapParsedValues;
    T m_stParams{};
    std::string m_strSetXML;
    std::string m_strSetHeadXML;
    std::map<std::string, ZeboConfigValue> m_mapSetValues;
};

namespace details
{
// A document of the gateway's envelope for configCmd, its "data" empty, printed by TinyXML.
inline TiXmlElement* NewConfigDocument(TiXmlDocument& document, const char* configCmd)
{
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* root = new TiXmlElement("table");
    document.LinkEndChild(root);
    auto* head = new TiXmlElement("head");
    head->SetAttribute("version", "1.0");
    head->SetAttribute("charset", "utf-8");
    root->LinkEndChild(head);
    auto* params = new TiXmlElement("params");
    params->SetAttribute("configCmd", configCmd);
    root->LinkEndChild(params);
    auto* data = new TiXmlElement("data");
    root->LinkEndChild(data);
    return data;
}

inline std::string PrintDocument(const TiXmlDocument& document)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.Str();
}

// A read request: the one devparam that says what is asked.
inline std::string ConfigRequest(const char* configCmd, const char* key, int value)
{
    TiXmlDocument document;
    TiXmlElement* data = NewConfigDocument(document, configCmd);
    auto* item = new TiXmlElement("devparam");
    item->SetAttribute("id", 1);
    item->SetAttribute("cfgKey", key);
    item->SetAttribute("cfgValue", value);
    item->SetAttribute("optValue", "");
    data->LinkEndChild(item);
    return PrintDocument(document);
}

// The head of a set document, up to and including the opening of "data".
inline std::string SetHead(const char* configCmd)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><table><head version=\"1.0\" charset=\"utf-8\" />"
                       "<params configCmd=\"") +
           configCmd + "\" /><data>";
}
} // namespace details
} // namespace gnt
