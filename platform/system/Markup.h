#pragma once
// An XML document with a cursor, the way the game reads and writes its files.
//
// The cursor has three parts: the parent (the level being walked), the main position (an
// element of that level, or "before the first" after a reset or on entering a level) and the
// child position (a child of the main element, or "before the first"). FindElem searches
// forward among the siblings after the main position, so a file must list its elements in the
// order they are looked up; a failed search leaves every position as it was.
//
// Loading treats the file as untrusted: files above kMaxFileBytes, documents deeper than the
// depth limit, any document type declaration (so no entity is ever defined or expanded) and
// every document XML 1.0 calls ill-formed are refused (the check is expat's, WellFormedCheck.h).
// Saving writes back every element, attribute, comment and processing instruction that was
// loaded and not changed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CMarkup {
public:
    static constexpr std::size_t kMaxFileBytes = 16u << 20;
    static constexpr int kDefaultMaxDepth = 32;

    CMarkup();
    ~CMarkup();
    // A moved-from document may only be assigned to or destroyed.
    CMarkup(CMarkup&&) noexcept;
    CMarkup& operator=(CMarkup&&) noexcept;
    CMarkup(const CMarkup&) = delete;
    CMarkup& operator=(const CMarkup&) = delete;

    // Deepest element nesting Load and SetDoc accept (the root element is depth 1).
    void SetMaxDepth(int depth);

    // Replace the document by the file's (or the text's) content and reset the cursor. On
    // failure the document is left empty and GetError says why.
    [[nodiscard]] bool Load(const std::string& path);
    bool SetDoc(const std::string& text);

    // Write the document as UTF-8 text. Save replaces the file only once the whole text is
    // written, so a failed save keeps the old file.
    [[nodiscard]] bool Save(const std::string& path) const;
    std::string GetDoc() const;

    const std::string& GetError() const;

    // Navigation. An empty name matches any element. FindChildElem without a main position first
    // moves the main position to the next element of the level.
    bool FindElem(const std::string& name = {});
    bool FindChildElem(const std::string& name = {});
    bool IntoElem();   // the main element becomes the parent, its child position the main one
    bool OutOfElem();  // back to the level above; the element left becomes the main position
    void ResetPos();   // back to the top level, before the root element
    void ResetMainPos();
    void ResetChildPos();

    std::string GetTagName() const;
    std::string GetChildTagName() const;

    // Attribute text of the main (child) element, "" when the element or attribute is missing.
    std::string GetAttrib(const std::string& name) const;
    std::string GetChildAttrib(const std::string& name) const;
    // The attribute read as an integer with atoi rules (0 when missing).
    int GetAttribInt(const std::string& name) const;
    int GetChildAttribInt(const std::string& name) const;

    // Text content of the main element ("" when none).
    std::string GetData() const;
    bool SetData(const std::string& text);

    // Set an attribute of the main (child) element: replaced in place when present, appended
    // after the others when absent. False when there is no such element.
    bool SetAttrib(const std::string& name, const std::string& value);
    bool SetAttrib(const std::string& name, std::int64_t value);
    bool SetChildAttrib(const std::string& name, const std::string& value);
    bool SetChildAttrib(const std::string& name, std::int64_t value);

    // Add an element after the main position (at the end of the level when there is none) and
    // make it the main position. At the top level only one root element may exist.
    bool AddElem(const std::string& name);
    // Add a child of the main element after the child position (at the end when there is none)
    // and make it the child position.
    bool AddChildElem(const std::string& name);

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
