#pragma once
// The XML kit compiled into the system: one document in memory and three positions in it, the parent element,
// the main element (one of the parent's children) and the child element (one of the main element's children).
// Searches go forward from the last element found at their level and never back; a search that fails leaves
// the positions as they were. Texts are read with their entities resolved and written with the five special
// characters escaped.

#include <memory>
#include <string>

class CMarkupSTL
{
public:
    CMarkupSTL();
    explicit CMarkupSTL(const char* text);
    explicit CMarkupSTL(const std::string& text);
    ~CMarkupSTL();
    CMarkupSTL(const CMarkupSTL&) = delete;
    CMarkupSTL& operator=(const CMarkupSTL&) = delete;

    // Replaces the document; false, with an empty document, when the text is not well-formed. An empty text is
    // an empty document. The positions go back to the start.
    bool SetDoc(const char* text);
    bool SetDoc(const std::string& text);
    // The document without white space between elements, its declaration first when it has one.
    std::string GetDoc() const;
    bool IsWellFormed() const { return m_bWellFormed; }

    // The next element at the main level (of the given name, or any), after the main element.
    bool FindElem(const char* name = nullptr);
    // The next child of the main element after the child element; with no main element, the first element of
    // the main level is found first.
    bool FindChildElem(const char* name = nullptr);
    // The main element becomes the parent, the child element the main one.
    bool IntoElem();
    bool OutOfElem();
    void ResetPos();
    void ResetMainPos();
    void ResetChildPos();

    std::string GetTagName() const;
    std::string GetChildTagName() const;
    // The element's own text; empty for an element that has child elements.
    std::string GetData() const;
    std::string GetChildData() const;
    // The markup of the element, its tags included.
    std::string GetSubDoc() const;
    std::string GetChildSubDoc() const;
    std::string GetAttrib(const char* name) const;
    std::string GetChildAttrib(const char* name) const;

    // A new element after the main element (at the end when there is none), which becomes the main element; a
    // document holds one root element.
    bool AddElem(const char* name, const char* data = nullptr);
    // A new child after the child element, which becomes the child element.
    bool AddChildElem(const char* name, const char* data = nullptr);
    bool AddAttrib(const char* name, const char* value);
    bool SetAttrib(const char* name, const char* value);
    bool AddChildAttrib(const char* name, const char* value);

    // The five XML special characters as their entities.
    static std::string EscapeText(const std::string& text);

    // Opens a gateway parameter-set document: declaration, root "table" with "head" (version 1.0, charset
    // utf-8), "params" (configCmd) and "data", positioned inside "data" for the parameters that follow.
    static bool AddParamSetHeader(CMarkupSTL& xml, const char* configCmd);

    // An element of the document (the kit's own).
    struct Node;

private:
    bool AddNode(Node* parent, Node*& after, const char* name, const char* data);
    static bool SetNodeAttrib(Node* node, const char* name, const char* value);

    std::unique_ptr<Node> m_pDoc;
    std::string m_strDeclaration;
    bool m_bWellFormed = true;
    Node* m_pParent = nullptr;
    Node* m_pMain = nullptr;
    Node* m_pChild = nullptr;
};
