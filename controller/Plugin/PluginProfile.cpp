#include "controller/Plugin/PluginProfile.h"

#include "logical/Common/DamagedFiles.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace tessel
{
namespace
{
const xmlChar* X(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

bool HasName(const xmlAttr* attribute, const char* name)
{
    return attribute != nullptr && xmlStrcmp(attribute->name, X(name)) == 0;
}

// The attribute's value; empty when it has none.
std::string ValueOf(const xmlAttr* attribute)
{
    if (attribute->children == nullptr || attribute->children->content == nullptr)
    {
        return std::string();
    }
    return reinterpret_cast<const char*>(attribute->children->content);
}

// The element's file name: the content of its first child node.
std::string FileNameOf(const xmlNode* element)
{
    if (element->children == nullptr || element->children->content == nullptr)
    {
        return std::string();
    }
    return reinterpret_cast<const char*>(element->children->content);
}

bool IsVideoIntercomPlugin(const std::string& name)
{
    return name == "VideoIntercomDevicePlugin_D.dll" || name == "VideoIntercomDevicePlugin.dll";
}

// An installation file: left in place for a reinstall to mend, but never silently.
void NoticeUnusableList(const std::string& path, const QString& reason)
{
    tessel::CDamagedFiles::AddNotice(
        QCoreApplication::translate("tessel::CPluginProfile",
                                    "The plug-in list %1 cannot be used (%2); no device plug-in was loaded.")
            .arg(QString::fromStdString(path), reason));
}
} // namespace

CPluginProfile::CPluginProfile(const std::string& path)
{
    xmlKeepBlanksDefault(0);
    xmlDocPtr document = xmlParseFile(path.c_str());
    if (document == nullptr)
    {
        QString reason;
        const tessel::CDamagedFiles::State state =
            tessel::CDamagedFiles::CheckXml(QString::fromStdString(path), &reason);
        if (state != tessel::CDamagedFiles::State::Missing)
        {
            NoticeUnusableList(path, state == tessel::CDamagedFiles::State::Usable
                                         ? QCoreApplication::translate("tessel::CPluginProfile", "not readable as XML")
                                         : reason);
        }
        return;
    }
    const xmlNode* root = xmlDocGetRootElement(document);
    if (root == nullptr || xmlStrcmp(root->name, X("PluginList")) != 0)
    {
        // Well-formed, but no plug-in list: as unusable as a broken file, and it loads no plug-in either.
        NoticeUnusableList(path, QCoreApplication::translate("tessel::CPluginProfile", "it holds no PluginList"));
    }
    else
    {
        for (const xmlNode* node = root->children; node != nullptr; node = node->next)
        {
            if (node->type != XML_ELEMENT_NODE || xmlStrcmp(node->name, X("Plugin")) != 0)
            {
                continue;
            }
            // Attributes are read by position: id, type, then drag for applications.
            const xmlAttr* id = node->properties;
            if (!HasName(id, "id") || !HasName(id->next, "type"))
            {
                continue;
            }
            const xmlAttr* typeAttribute = id->next;
            const std::string type = ValueOf(typeAttribute);
            const std::string fileName = FileNameOf(node);
            if (fileName.empty())
            {
                continue;
            }
            if (type == "application" || type == "manager")
            {
                m_mapIds.emplace(fileName, ValueOf(id));
            }
            if (type == "application")
            {
                PluginAppParam param;
                const xmlAttr* drag = typeAttribute->next;
                param.drag = HasName(drag, "drag") && ValueOf(drag) != "0";
                m_vecAppNames.push_back(fileName);
                m_vecAppParams.push_back(param);
            }
            else if (type == "manager")
            {
                if (IsVideoIntercomPlugin(fileName))
                {
                    OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->SetHasVideoIntercomPlugin(
                        true);
                }
                m_vecManagerNames.push_back(fileName);
            }
        }
    }
    xmlFreeDoc(document);
}

void CPluginProfile::GetPlugins(std::vector<std::string>& appNames, std::vector<PluginAppParam>& appParams,
                                std::vector<std::string>& managerNames) const
{
    appNames = m_vecAppNames;
    appParams = m_vecAppParams;
    managerNames = m_vecManagerNames;
}
} // namespace tessel
