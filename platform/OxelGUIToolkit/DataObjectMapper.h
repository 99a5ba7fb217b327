#pragma once
// Binds value keys to Qt properties: each key keeps its last value and writes it into the property of the
// object bound to it, if any. A second base of controllers that drive the enabled and visible states of menu
// actions; the bound objects are not owned and may go away at any time.

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

class QObject;

namespace OxelGUIToolkit
{
class CDataObjectMapper
{
public:
    CDataObjectMapper();
    virtual ~CDataObjectMapper();
    CDataObjectMapper(const CDataObjectMapper&) = delete;
    CDataObjectMapper& operator=(const CDataObjectMapper&) = delete;

    // Binds `key` to `property` of `object` (or to no object: the key only keeps values), replacing an
    // earlier binding of the key. A value the key already holds is written into the new property at once.
    void AddMapping(unsigned int key, const char* property, QObject* object);
    // Unbinds every key bound to `object`; the keys keep their values.
    void RemoveMapping(QObject* object);
    // Keeps the value and writes it into the bound property. False when the key is bound to an object that
    // is gone or whose property cannot take the value.
    bool SetMappedValue(unsigned int key, const QVariant& value);
    // The last value of the key; an invalid QVariant for a key that never had one.
    QVariant GetMappedValue(unsigned int key) const;

private:
    struct Mapping
    {
        QVariant value;
        QByteArray property;
        QPointer<QObject> object;
        bool hasObject = false;
    };
    static bool Write(const Mapping& mapping);

    QMap<unsigned int, Mapping> m_mappings;
};
} // namespace OxelGUIToolkit
