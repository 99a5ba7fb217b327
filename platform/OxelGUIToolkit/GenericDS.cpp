/*
 * Keeps an XML tree in a Qt DOM document and reaches it through handles. LoadXML or CreateASRoot
 * makes the document, GetChild, GetChildByName and CreateChild hand out further handles on it, and
 * SaveXML writes it whole from whichever handle it is called on. The handles share the document
 * through a shared_ptr, so it lives as long as the last of them. On a null handle reads come back
 * empty and edits fail.
 */
#include "GenericDS.h"

#include <QtCore/QFile>
#include <QtCore/QPair>
#include <QtCore/QSaveFile>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtCore/QXmlStreamWriter>
#include <QtXml/QDomDocument>
#include <Tamber/XmlUtil.h>

#include <algorithm>

namespace OxelGUIToolkit
{
// The DOM keeps attributes unordered; the order they were set in is kept beside it.
struct Document
{
    QDomDocument dom;
    QVector<QPair<QDomElement, QStringList>> attributeOrder;

    // Null until SetAttribute has recorded an attribute of the element. The pointer leads into
    // attributeOrder, so it must not be kept across an append, which can move the storage.
    QStringList* OrderOf(const QDomElement& element)
    {
        // From the back: attributes are mostly set on the element made last.
        for (auto entry = attributeOrder.rbegin(); entry != attributeOrder.rend(); ++entry)
        {
            if (entry->first == element)
            {
                return &entry->second;
            }
        }
        return nullptr;
    }
};

// Each handle has its own Impl; only the document and its nodes are shared. GetChild moves the
// cursor although it is const, so even reads of one handle from two threads need a lock.
struct CGenericDS::Impl
{
    std::shared_ptr<Document> document;
    QDomElement element;
    // The child GetChild found last: walking on from it makes a pass over the children linear.
    int cursorIndex = -1;
    QDomElement cursor;
};

namespace
{
// Writes a node and, by recursion, what is below it. Attributes set through SetAttribute come
// first, the others follow sorted by name, so the text does not vary with the DOM's own order: an
// element loaded with c, b and a, on which b is then set, is written as b, a, c.
void WriteNode(QXmlStreamWriter& writer, Document& document, const QDomNode& node)
{
    if (node.isElement())
    {
        const QDomElement element = node.toElement();
        writer.writeStartElement(element.tagName());
        QStringList names;
        if (const QStringList* order = document.OrderOf(element))
        {
            names = *order;
        }
        QStringList others;
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i)
        {
            const QString name = attributes.item(i).nodeName();
            if (!names.contains(name))
            {
                others.append(name);
            }
        }
        std::sort(others.begin(), others.end());
        for (const QString& name : names + others)
        {
            if (element.hasAttribute(name))
            {
                writer.writeAttribute(name, element.attribute(name));
            }
        }
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        {
            WriteNode(writer, document, child);
        }
        writer.writeEndElement();
    }
    else if (node.isCDATASection())
    {
        // Tested before isText(), which is also true for a CDATA section and would turn it into
        // escaped text.
        writer.writeCDATA(node.nodeValue());
    }
    else if (node.isText())
    {
        writer.writeCharacters(node.nodeValue());
    }
    else if (node.isComment())
    {
        writer.writeComment(node.nodeValue());
    }
    else if (node.isProcessingInstruction())
    {
        const QDomProcessingInstruction instruction = node.toProcessingInstruction();
        writer.writeProcessingInstruction(instruction.target(), instruction.data());
    }
}
} // namespace

CGenericDS::CGenericDS() : m_pImpl(std::make_shared<Impl>()) {}
CGenericDS::~CGenericDS() = default;
// Duplicates the Impl, so a later load through one handle leaves the other where it stands; edits
// to the shared element show in both.
CGenericDS::CGenericDS(const CGenericDS& other) : m_pImpl(std::make_shared<Impl>(*other.m_pImpl)) {}

CGenericDS& CGenericDS::operator=(const CGenericDS& other)
{
    *m_pImpl = *other.m_pImpl;
    return *this;
}

// The handle is cleared before anything can fail; other handles on the earlier document keep it
// alive.
bool CGenericDS::LoadXML(const QString& path)
{
    *m_pImpl = Impl();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    const QByteArray text = file.readAll();
    // The DOM parser recurses per level: a deeply nested file would overflow the stack.
    if (file.error() != QFileDevice::NoError || !Tamber::XmlUtil::IsDepthWithin(text.constData(), text.size()))
    {
        return false;
    }
    auto document = std::make_shared<Document>();
    if (!document->dom.setContent(text))
    {
        return false;
    }
    m_pImpl->document = document;
    m_pImpl->element = document->dom.documentElement();
    return !m_pImpl->element.isNull();
}

bool CGenericDS::SaveXML(const QString& path) const
{
    if (!m_pImpl->document)
    {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        return false;
    }
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    QDomNode node = m_pImpl->document->dom.firstChild();
    // The declaration is rewritten for the UTF-8 the writer writes.
    if (node.isProcessingInstruction() && node.toProcessingInstruction().target() == QLatin1String("xml"))
    {
        // The DOM holds the declaration as an ordinary first node, which is skipped here so that
        // WriteNode does not write it a second time.
        writer.writeStartDocument();
        node = node.nextSibling();
    }
    for (; !node.isNull(); node = node.nextSibling())
    {
        WriteNode(writer, *m_pImpl->document, node);
    }
    writer.writeCharacters(QStringLiteral("\n"));
    if (writer.hasError())
    {
        return false;
    }
    // The writer starts a document without declaration on a new line.
    int start = 0;
    while (start < text.size() && (text.at(start) == '\n' || text.at(start) == ' '))
    {
        ++start;
    }
    text = text.mid(start);
    // The new file takes the old one's place only in commit(), reached after a full write; a
    // failure before it leaves the old file as it was.
    return file.write(text) == text.size() && file.commit();
}

bool CGenericDS::IsNull() const
{
    return m_pImpl->element.isNull();
}

QString CGenericDS::GetName() const
{
    return m_pImpl->element.tagName();
}

// The default stands in for a missing attribute only; one that is present but empty gives an empty
// string.
QString CGenericDS::GetAttribute(const QString& name, const QString& defaultValue) const
{
    return m_pImpl->element.attribute(name, defaultValue);
}

// Walks the child elements on each call, passing over text and comments, so callers should not
// repeat it as a loop condition.
int CGenericDS::GetChildrenCount() const
{
    int count = 0;
    for (QDomElement child = m_pImpl->element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        ++count;
    }
    return count;
}

// After GetChild(2), GetChild(3) starts at the cursor and takes one step, while GetChild(1) starts
// again from the first child. An index past the end gives a null handle and leaves the cursor
// alone.
CGenericDS CGenericDS::GetChild(int index) const
{
    CGenericDS result;
    if (index < 0)
    {
        return result;
    }
    int at = 0;
    QDomElement child = m_pImpl->element.firstChildElement();
    // The parent check drops a cursor whose element SetValue removed through another handle.
    // CreateChild only appends, so it leaves the cursor's index right.
    if (m_pImpl->cursorIndex >= 0 && m_pImpl->cursorIndex <= index && m_pImpl->cursor.parentNode() == m_pImpl->element)
    {
        at = m_pImpl->cursorIndex;
        child = m_pImpl->cursor;
    }
    for (; !child.isNull(); child = child.nextSiblingElement(), ++at)
    {
        if (at == index)
        {
            m_pImpl->cursorIndex = at;
            m_pImpl->cursor = child;
            result.m_pImpl->document = m_pImpl->document;
            result.m_pImpl->element = child;
            break;
        }
    }
    return result;
}

CGenericDS CGenericDS::GetChildByName(const QString& name) const
{
    CGenericDS result;
    const QDomElement child = m_pImpl->element.firstChildElement(name);
    if (!child.isNull())
    {
        result.m_pImpl->document = m_pImpl->document;
        result.m_pImpl->element = child;
    }
    return result;
}

// QDomElement::text() also gathers the text of nested elements. For a null handle `value` is left
// untouched.
bool CGenericDS::GetValue(QString& value) const
{
    if (m_pImpl->element.isNull())
    {
        return false;
    }
    value = m_pImpl->element.text();
    return true;
}

QString CGenericDS::GetValue() const
{
    return m_pImpl->element.text();
}

// Removes every child node, child elements included, before adding the text. Handles on removed
// elements stay non-null, but changes through them are no longer saved.
bool CGenericDS::SetValue(const QString& value)
{
    if (m_pImpl->element.isNull() || !m_pImpl->document)
    {
        return false;
    }
    QDomElement& element = m_pImpl->element;
    m_pImpl->cursorIndex = -1;
    m_pImpl->cursor = QDomElement();
    while (!element.firstChild().isNull())
    {
        element.removeChild(element.firstChild());
    }
    element.appendChild(m_pImpl->document->dom.createTextNode(value));
    return true;
}

bool CGenericDS::CreateASRoot(const QString& name)
{
    *m_pImpl = Impl();
    auto document = std::make_shared<Document>();
    // SaveXML writes a declaration only when it finds this node first in the document.
    document->dom.appendChild(document->dom.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document->dom.createElement(name);
    if (root.isNull() || document->dom.appendChild(root).isNull())
    {
        return false;
    }
    m_pImpl->document = document;
    m_pImpl->element = root;
    return true;
}

CGenericDS CGenericDS::CreateChild(const QString& name)
{
    CGenericDS result;
    if (m_pImpl->element.isNull() || !m_pImpl->document)
    {
        return result;
    }
    QDomElement child = m_pImpl->document->dom.createElement(name);
    if (child.isNull() || m_pImpl->element.appendChild(child).isNull())
    {
        return result;
    }
    result.m_pImpl->document = m_pImpl->document;
    result.m_pImpl->element = child;
    return result;
}

// Setting a, b and then a again keeps the order a, b. On a loaded element, the first attribute set
// here moves ahead of those not set.
bool CGenericDS::SetAttribute(const QString& name, const QString& value)
{
    if (m_pImpl->element.isNull() || !m_pImpl->document)
    {
        return false;
    }
    QStringList* order = m_pImpl->document->OrderOf(m_pImpl->element);
    if (order == nullptr)
    {
        m_pImpl->document->attributeOrder.append(qMakePair(m_pImpl->element, QStringList()));
        order = &m_pImpl->document->attributeOrder.last().second;
    }
    if (!order->contains(name))
    {
        order->append(name);
    }
    m_pImpl->element.setAttribute(name, value);
    return true;
}
} // namespace OxelGUIToolkit
