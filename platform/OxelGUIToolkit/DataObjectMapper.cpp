/*
 * Keeps one record per key in m_mappings, created by AddMapping or SetMappedValue, whichever comes
 * first. Values and bindings may thus arrive in either order, and both paths end in Write.
 */
#include <OxelGUIToolkit/DataObjectMapper.h>

#include <QtCore/QMetaProperty>
#include <QtCore/QObject>

namespace OxelGUIToolkit
{
CDataObjectMapper::CDataObjectMapper() = default;

CDataObjectMapper::~CDataObjectMapper() = default;

void CDataObjectMapper::AddMapping(unsigned int key, const char* property, QObject* object)
{
    // An existing record keeps its value here, which is what allows the write below.
    Mapping& mapping = m_mappings[key];
    mapping.property = property != nullptr ? QByteArray(property) : QByteArray();
    mapping.object = object;
    mapping.hasObject = object != nullptr;
    if (mapping.value.isValid())
    {
        Write(mapping);
    }
}

void CDataObjectMapper::RemoveMapping(QObject* object)
{
    if (object == nullptr)
    {
        return;
    }
    for (Mapping& mapping : m_mappings)
    {
        if (mapping.hasObject && mapping.object == object)
        {
            mapping.object = nullptr;
            // Clearing the flag marks the key as deliberately unbound, so later writes succeed. An
            // object that was destroyed leaves the flag set with a null pointer, and Write reports
            // false.
            mapping.hasObject = false;
        }
    }
}

bool CDataObjectMapper::SetMappedValue(unsigned int key, const QVariant& value)
{
    Mapping& mapping = m_mappings[key];
    // The value is stored before the write, so GetMappedValue returns it even if the property
    // refuses it.
    mapping.value = value;
    return Write(mapping);
}

QVariant CDataObjectMapper::GetMappedValue(unsigned int key) const
{
    const auto found = m_mappings.constFind(key);
    return found != m_mappings.constEnd() ? found->value : QVariant();
}

bool CDataObjectMapper::Write(const Mapping& mapping)
{
    if (!mapping.hasObject)
    {
        return true;
    }
    if (mapping.object.isNull() || mapping.property.isEmpty())
    {
        return false;
    }
    // Only a declared property counts: setProperty on an unknown name would add a dynamic one silently.
    const QMetaObject* meta = mapping.object->metaObject();
    const int index = meta->indexOfProperty(mapping.property.constData());
    if (index < 0)
    {
        return false;
    }
    return meta->property(index).write(mapping.object.data(), mapping.value);
}
} // namespace OxelGUIToolkit
