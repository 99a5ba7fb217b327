#include "GenericDS.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtXml/QDomDocument>

namespace OxelGUIToolkit
{
struct CGenericDS::Impl
{
    std::shared_ptr<QDomDocument> document;
    QDomElement element;
};

CGenericDS::CGenericDS() : m_pImpl(std::make_shared<Impl>()) {}
CGenericDS::~CGenericDS() = default;
CGenericDS::CGenericDS(const CGenericDS& other) : m_pImpl(std::make_shared<Impl>(*other.m_pImpl)) {}

CGenericDS& CGenericDS::operator=(const CGenericDS& other)
{
    *m_pImpl = *other.m_pImpl;
    return *this;
}

bool CGenericDS::LoadXML(const QString& path)
{
    *m_pImpl = Impl();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    auto document = std::make_shared<QDomDocument>();
    if (!document->setContent(&file))
    {
        return false;
    }
    m_pImpl->document = document;
    m_pImpl->element = document->documentElement();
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
    const QByteArray text = m_pImpl->document->toByteArray(4);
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

QString CGenericDS::GetAttribute(const QString& name, const QString& defaultValue) const
{
    return m_pImpl->element.attribute(name, defaultValue);
}

int CGenericDS::GetChildrenCount() const
{
    int count = 0;
    for (QDomElement child = m_pImpl->element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        ++count;
    }
    return count;
}

CGenericDS CGenericDS::GetChild(int index) const
{
    CGenericDS result;
    int at = 0;
    for (QDomElement child = m_pImpl->element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement(), ++at)
    {
        if (at == index)
        {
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

bool CGenericDS::SetValue(const QString& value)
{
    if (m_pImpl->element.isNull() || !m_pImpl->document)
    {
        return false;
    }
    QDomElement& element = m_pImpl->element;
    while (!element.firstChild().isNull())
    {
        element.removeChild(element.firstChild());
    }
    element.appendChild(m_pImpl->document->createTextNode(value));
    return true;
}
} // namespace OxelGUIToolkit
