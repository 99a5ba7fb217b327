#include "logical/Common/StorageServerProfile.h"

#include <Tamber/FileUtil.h>

#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace tessel
{
namespace
{
const int kDefaultLogSaveDay = 30;

bool IsElementNamed(const xmlNode* node, const char* name)
{
    return node != nullptr && node->type == XML_ELEMENT_NODE &&
           std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// The text of an element whose first child is text, or null.
const xmlChar* OwnText(const xmlNode* element)
{
    const xmlNode* child = element->children;
    if (child == nullptr || (child->type != XML_TEXT_NODE && child->type != XML_CDATA_SECTION_NODE))
    {
        return nullptr;
    }
    return child->content;
}
} // namespace

CStorageServerProfile::CStorageServerProfile() : m_logSaveDay(kDefaultLogSaveDay)
{
    xmlKeepBlanksDefault(0);
    // The profile may be written in GB2312: make sure libxml2 has the converter loaded before parsing.
    xmlCharEncodingHandler* handler = xmlFindCharEncodingHandler("GB2312");
    if (handler != nullptr)
    {
        xmlCharEncCloseFunc(handler);
    }

    const std::string path = Tamber::FileUtil::GetCurExeDir() + "StorageServer/SetupSS.xml";
    xmlDoc* document = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    if (document == nullptr)
    {
        return;
    }
    const xmlNode* root = xmlDocGetRootElement(document);
    if (IsElementNamed(root, "Configs"))
    {
        for (const xmlNode* child = root->children; child != nullptr; child = child->next)
        {
            if (!IsElementNamed(child, "LogSaveDay"))
            {
                continue;
            }
            const xmlNode* value = child->children;
            if (!IsElementNamed(value, "Value"))
            {
                continue;
            }
            const xmlChar* text = OwnText(value);
            if (text == nullptr)
            {
                continue;
            }
            m_logSaveDay = std::atoi(reinterpret_cast<const char*>(text));
        }
    }
    xmlFreeDoc(document);
}
} // namespace tessel
