#pragma once
// An XML configuration tree: a handle on one element of a loaded document. The handle that loaded the
// document stands on its root; children are handles on the same document, so a change through any of
// them is saved with the document. A handle on nothing is null and answers empty.

#include <QtCore/QString>

#include <memory>

namespace OxelGUIToolkit
{
class CGenericDS
{
public:
    CGenericDS();
    ~CGenericDS();
    CGenericDS(const CGenericDS& other);
    CGenericDS& operator=(const CGenericDS& other);

    // Loads the document; this handle then stands on its root. False (and null) when the file is missing
    // or is not well-formed XML.
    bool LoadXML(const QString& path);
    // Writes the whole document through a temporary file that replaces the old one.
    bool SaveXML(const QString& path) const;

    bool IsNull() const;
    QString GetName() const;
    QString GetAttribute(const QString& name, const QString& defaultValue = QString()) const;

    // Child elements in document order.
    int GetChildrenCount() const;
    CGenericDS GetChild(int index) const;
    // The first child element of that name; null when there is none.
    CGenericDS GetChildByName(const QString& name) const;

    // The element's text; false for a null handle.
    bool GetValue(QString& value) const;
    QString GetValue() const;
    // Replaces the element's text; false for a null handle.
    bool SetValue(const QString& value);

    // Starts a new document (declaration and root element) with this handle on its root.
    bool CreateASRoot(const QString& name);
    // Appends a child element and returns a handle on it; null for a null handle.
    CGenericDS CreateChild(const QString& name);
    // Attributes are saved in the order they were first set.
    bool SetAttribute(const QString& name, const QString& value);

private:
    struct Impl;
    std::shared_ptr<Impl> m_pImpl;
};
} // namespace OxelGUIToolkit
