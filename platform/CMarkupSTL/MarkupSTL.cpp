#include <CMarkupSTL/MarkupSTL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

struct CMarkupSTL::Node
{
    std::string strName;
    std::vector<std::pair<std::string, std::string>> vecAttribs;
    std::string strText;
    std::vector<std::unique_ptr<Node>> vecChildren;
    Node* pParent = nullptr;
};

namespace
{
using Node = CMarkupSTL::Node;

// Nesting deeper than this is refused, so that a hostile document cannot exhaust the stack.
constexpr int kMaxDepth = 256;

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}

void AppendUtf8(std::string& out, unsigned long code)
{
    if (code < 0x80)
    {
        out += static_cast<char>(code);
    }
    else if (code < 0x800)
    {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Text with its entities resolved; an entity that is not one is kept as written.
std::string Unescape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string::npos;
        if (end == std::string::npos || end - i > 10)
        {
            out += text[i];
            continue;
        }
        const std::string entity = text.substr(i + 1, end - i - 1);
        static const std::pair<const char*, char> kNamed[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        bool done = false;
        for (const auto& [name, c] : kNamed)
        {
            if (entity == name)
            {
                out += c;
                done = true;
            }
        }
        if (!done && entity.size() > 1 && entity[0] == '#')
        {
            const bool hex = entity[1] == 'x' || entity[1] == 'X';
            const std::string digits = entity.substr(hex ? 2 : 1);
            char* stop = nullptr;
            const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
            if (!digits.empty() && stop != nullptr && *stop == '\0' && code > 0 && code <= 0x10FFFF)
            {
                AppendUtf8(out, code);
                done = true;
            }
        }
        if (!done)
        {
            out += text[i];
            continue;
        }
        i = end;
    }
    return out;
}

class CParser
{
public:
    explicit CParser(const std::string& text) : m_text(text) {}

    bool Parse(Node& doc, std::string& declaration)
    {
        for (;;)
        {
            SkipSpace();
            if (m_pos >= m_text.size())
            {
                return true;
            }
            if (StartsWith("<?"))
            {
                const std::size_t end = m_text.find("?>", m_pos);
                if (end == std::string::npos)
                {
                    return false;
                }
                if (doc.vecChildren.empty() && declaration.empty() && StartsWith("<?xml"))
                {
                    declaration = m_text.substr(m_pos, end + 2 - m_pos);
                }
                m_pos = end + 2;
            }
            else if (StartsWith("<!--") || StartsWith("<!"))
            {
                if (!SkipMarkupDeclaration())
                {
                    return false;
                }
            }
            else if (m_text[m_pos] == '<' && doc.vecChildren.empty())
            {
                if (!ParseElement(doc, 0))
                {
                    return false;
                }
            }
            else
            {
                return false; // text outside the root, or a second root
            }
        }
    }

private:
    bool StartsWith(const char* prefix) const { return m_text.compare(m_pos, std::strlen(prefix), prefix) == 0; }

    void SkipSpace()
    {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])) != 0)
        {
            ++m_pos;
        }
    }

    bool SkipMarkupDeclaration()
    {
        const char* close = StartsWith("<!--") ? "-->" : ">";
        const std::size_t end = m_text.find(close, m_pos);
        if (end == std::string::npos)
        {
            return false;
        }
        m_pos = end + std::strlen(close);
        return true;
    }

    std::string Name()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && IsNameChar(m_text[m_pos]))
        {
            ++m_pos;
        }
        return m_text.substr(start, m_pos - start);
    }

    bool ParseElement(Node& parent, int depth)
    {
        if (depth > kMaxDepth)
        {
            return false;
        }
        ++m_pos; // '<'
        auto node = std::make_unique<Node>();
        node->strName = Name();
        node->pParent = &parent;
        if (node->strName.empty())
        {
            return false;
        }
        for (;;)
        {
            SkipSpace();
            if (m_pos >= m_text.size())
            {
                return false;
            }
            if (StartsWith("/>"))
            {
                m_pos += 2;
                parent.vecChildren.push_back(std::move(node));
                return true;
            }
            if (m_text[m_pos] == '>')
            {
                ++m_pos;
                break;
            }
            const std::string name = Name();
            SkipSpace();
            if (name.empty() || m_pos >= m_text.size() || m_text[m_pos] != '=')
            {
                return false;
            }
            ++m_pos;
            SkipSpace();
            if (m_pos >= m_text.size() || (m_text[m_pos] != '"' && m_text[m_pos] != '\''))
            {
                return false;
            }
            const char quote = m_text[m_pos++];
            const std::size_t end = m_text.find(quote, m_pos);
            if (end == std::string::npos)
            {
                return false;
            }
            node->vecAttribs.emplace_back(name, Unescape(m_text.substr(m_pos, end - m_pos)));
            m_pos = end + 1;
        }
        // Content up to the matching end tag.
        for (;;)
        {
            const std::size_t next = m_text.find('<', m_pos);
            if (next == std::string::npos)
            {
                return false;
            }
            node->strText += Unescape(m_text.substr(m_pos, next - m_pos));
            m_pos = next;
            if (StartsWith("</"))
            {
                m_pos += 2;
                const std::string name = Name();
                SkipSpace();
                if (name != node->strName || m_pos >= m_text.size() || m_text[m_pos] != '>')
                {
                    return false;
                }
                ++m_pos;
                parent.vecChildren.push_back(std::move(node));
                return true;
            }
            if (StartsWith("<![CDATA["))
            {
                const std::size_t end = m_text.find("]]>", m_pos);
                if (end == std::string::npos)
                {
                    return false;
                }
                node->strText += m_text.substr(m_pos + 9, end - m_pos - 9);
                m_pos = end + 3;
            }
            else if (StartsWith("<?"))
            {
                const std::size_t end = m_text.find("?>", m_pos);
                if (end == std::string::npos)
                {
                    return false;
                }
                m_pos = end + 2;
            }
            else if (StartsWith("<!"))
            {
                if (!SkipMarkupDeclaration())
                {
                    return false;
                }
            }
            else if (!ParseElement(*node, depth + 1))
            {
                return false;
            }
        }
    }

    const std::string& m_text;
    std::size_t m_pos = 0;
};

void Write(const Node& node, std::string& out)
{
    out += '<';
    out += node.strName;
    for (const auto& [name, value] : node.vecAttribs)
    {
        out += ' ' + name + "=\"" + CMarkupSTL::EscapeText(value) + '"';
    }
    if (node.vecChildren.empty() && node.strText.empty())
    {
        out += "/>";
        return;
    }
    out += '>';
    if (node.vecChildren.empty())
    {
        out += CMarkupSTL::EscapeText(node.strText);
    }
    for (const auto& child : node.vecChildren)
    {
        Write(*child, out);
    }
    out += "</" + node.strName + '>';
}

// The next element of the level after `after` (from the first when null) of that name, or any.
Node* Next(const Node* level, const Node* after, const char* name)
{
    if (level == nullptr)
    {
        return nullptr;
    }
    auto it = level->vecChildren.begin();
    if (after != nullptr)
    {
        it = std::find_if(level->vecChildren.begin(), level->vecChildren.end(),
                          [after](const std::unique_ptr<Node>& child) { return child.get() == after; });
        if (it == level->vecChildren.end())
        {
            return nullptr;
        }
        ++it;
    }
    for (; it != level->vecChildren.end(); ++it)
    {
        if (name == nullptr || (*it)->strName == name)
        {
            return it->get();
        }
    }
    return nullptr;
}

std::string Data(const Node* node)
{
    return node != nullptr && node->vecChildren.empty() ? node->strText : std::string();
}

std::string SubDoc(const Node* node)
{
    std::string out;
    if (node != nullptr)
    {
        Write(*node, out);
    }
    return out;
}

std::string Attrib(const Node* node, const char* name)
{
    if (node == nullptr || name == nullptr)
    {
        return std::string();
    }
    for (const auto& [key, value] : node->vecAttribs)
    {
        if (key == name)
        {
            return value;
        }
    }
    return std::string();
}

bool IsName(const char* name)
{
    return name != nullptr && *name != '\0' && std::all_of(name, name + std::strlen(name), IsNameChar) &&
           std::isdigit(static_cast<unsigned char>(*name)) == 0 && *name != '-' && *name != '.';
}
} // namespace

CMarkupSTL::CMarkupSTL() : m_pDoc(std::make_unique<Node>())
{
    ResetPos();
}

CMarkupSTL::CMarkupSTL(const char* text) : CMarkupSTL()
{
    SetDoc(text);
}

CMarkupSTL::CMarkupSTL(const std::string& text) : CMarkupSTL()
{
    SetDoc(text);
}

CMarkupSTL::~CMarkupSTL() = default;

bool CMarkupSTL::SetDoc(const char* text)
{
    return SetDoc(std::string(text != nullptr ? text : ""));
}

bool CMarkupSTL::SetDoc(const std::string& text)
{
    m_pDoc = std::make_unique<Node>();
    m_strDeclaration.clear();
    ResetPos();
    CParser parser(text);
    m_bWellFormed = parser.Parse(*m_pDoc, m_strDeclaration);
    if (!m_bWellFormed)
    {
        m_pDoc = std::make_unique<Node>();
        m_strDeclaration.clear();
        ResetPos();
    }
    return m_bWellFormed;
}

std::string CMarkupSTL::GetDoc() const
{
    std::string out = m_strDeclaration;
    for (const auto& root : m_pDoc->vecChildren)
    {
        Write(*root, out);
    }
    return out;
}

bool CMarkupSTL::FindElem(const char* name)
{
    Node* found = Next(m_pParent, m_pMain, name);
    if (found == nullptr)
    {
        return false;
    }
    m_pMain = found;
    m_pChild = nullptr;
    return true;
}

bool CMarkupSTL::FindChildElem(const char* name)
{
    if (m_pMain == nullptr && !FindElem())
    {
        return false;
    }
    Node* found = Next(m_pMain, m_pChild, name);
    if (found == nullptr)
    {
        return false;
    }
    m_pChild = found;
    return true;
}

bool CMarkupSTL::IntoElem()
{
    if (m_pMain == nullptr)
    {
        return false;
    }
    m_pParent = m_pMain;
    m_pMain = m_pChild;
    m_pChild = nullptr;
    return true;
}

bool CMarkupSTL::OutOfElem()
{
    if (m_pParent == nullptr || m_pParent == m_pDoc.get())
    {
        return false;
    }
    m_pChild = m_pMain;
    m_pMain = m_pParent;
    m_pParent = m_pParent->pParent;
    return true;
}

void CMarkupSTL::ResetPos()
{
    m_pParent = m_pDoc.get();
    m_pMain = nullptr;
    m_pChild = nullptr;
}

void CMarkupSTL::ResetMainPos()
{
    m_pMain = nullptr;
    m_pChild = nullptr;
}

void CMarkupSTL::ResetChildPos()
{
    m_pChild = nullptr;
}

std::string CMarkupSTL::GetTagName() const
{
    return m_pMain != nullptr ? m_pMain->strName : std::string();
}

std::string CMarkupSTL::GetChildTagName() const
{
    return m_pChild != nullptr ? m_pChild->strName : std::string();
}

std::string CMarkupSTL::GetData() const
{
    return Data(m_pMain);
}

std::string CMarkupSTL::GetChildData() const
{
    return Data(m_pChild);
}

std::string CMarkupSTL::GetSubDoc() const
{
    return SubDoc(m_pMain);
}

std::string CMarkupSTL::GetChildSubDoc() const
{
    return SubDoc(m_pChild);
}

std::string CMarkupSTL::GetAttrib(const char* name) const
{
    return Attrib(m_pMain, name);
}

std::string CMarkupSTL::GetChildAttrib(const char* name) const
{
    return Attrib(m_pChild, name);
}

bool CMarkupSTL::AddNode(Node* parent, Node*& after, const char* name, const char* data)
{
    if (parent == nullptr || !IsName(name) || (parent == m_pDoc.get() && !parent->vecChildren.empty()))
    {
        return false;
    }
    auto node = std::make_unique<Node>();
    node->strName = name;
    node->strText = data != nullptr ? data : "";
    node->pParent = parent;
    auto at = std::find_if(parent->vecChildren.begin(), parent->vecChildren.end(),
                           [after](const std::unique_ptr<Node>& child) { return child.get() == after; });
    at = after != nullptr && at != parent->vecChildren.end() ? at + 1 : parent->vecChildren.end();
    after = parent->vecChildren.insert(at, std::move(node))->get();
    // An element with children keeps no text of its own.
    parent->strText.clear();
    return true;
}

bool CMarkupSTL::AddElem(const char* name, const char* data)
{
    if (!AddNode(m_pParent, m_pMain, name, data))
    {
        return false;
    }
    m_pChild = nullptr;
    return true;
}

bool CMarkupSTL::AddChildElem(const char* name, const char* data)
{
    return m_pMain != nullptr && AddNode(m_pMain, m_pChild, name, data);
}

bool CMarkupSTL::SetNodeAttrib(Node* node, const char* name, const char* value)
{
    if (node == nullptr || !IsName(name))
    {
        return false;
    }
    for (auto& [key, stored] : node->vecAttribs)
    {
        if (key == name)
        {
            stored = value != nullptr ? value : "";
            return true;
        }
    }
    node->vecAttribs.emplace_back(name, value != nullptr ? value : "");
    return true;
}

bool CMarkupSTL::AddAttrib(const char* name, const char* value)
{
    return SetNodeAttrib(m_pMain, name, value);
}

bool CMarkupSTL::SetAttrib(const char* name, const char* value)
{
    return SetNodeAttrib(m_pMain, name, value);
}

bool CMarkupSTL::AddChildAttrib(const char* name, const char* value)
{
    return SetNodeAttrib(m_pChild, name, value);
}

std::string CMarkupSTL::EscapeText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
    {
        switch (c)
        {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool CMarkupSTL::AddParamSetHeader(CMarkupSTL& xml, const char* configCmd)
{
    if (!xml.SetDoc("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<table/>"))
    {
        return false;
    }
    xml.FindElem("table");
    xml.IntoElem();
    xml.AddElem("head");
    xml.AddAttrib("version", "1.0");
    xml.AddAttrib("charset", "utf-8");
    if (!xml.AddElem("params") || !xml.AddAttrib("configCmd", configCmd) || !xml.AddElem("data"))
    {
        return false;
    }
    return xml.IntoElem();
}
