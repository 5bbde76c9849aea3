/*
 * Loads, walks, edits and saves XML through a cursor over a pugixml tree. The cursor is three
 * nodes: parent, main (the current element below it) and child (the current element below main).
 * The find calls only move forward, while IntoElem and OutOfElem shift the cursor by one level.
 * Load and SetDoc share Impl::Parse, which applies the size limit and the strict check before
 * pugixml builds the tree. Failed loads and saves leave a message for GetError; failed searches
 * and edits just return false.
 */
#include "platform/system/Markup.h"

#include <pugixml.hpp>

#include <sstream>

#include "platform/system/AtoI.h"
#include "platform/system/Files.h"
#include "platform/system/WellFormedCheck.h"

namespace {

// Declarations, comments and processing instructions are kept so that saving writes them back.
// The text has passed the strict check already, so pugixml only builds the tree.
constexpr unsigned kParseFlags =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi;

// An empty name accepts any element; text, comments and declarations don't match.
bool Matches(const pugi::xml_node& node, const std::string& name) {
    return node.type() == pugi::node_element && (name.empty() || name == node.name());
}

// The first element after `from` among its siblings, or the first child of `parent` when
// `from` is empty.
pugi::xml_node FindForward(const pugi::xml_node& parent,
                           const pugi::xml_node& from,
                           const std::string& name) {
    // The search starts behind `from`, so repeating it with the last result steps through the
    // matches.
    for (pugi::xml_node n = from ? from.next_sibling() : parent.first_child(); n;
         n = n.next_sibling()) {
        if (Matches(n, name))
            return n;
    }
    return {};
}

std::string ToText(std::int64_t value) {
    return std::to_string(value);
}

bool SetAttribute(pugi::xml_node element, const std::string& name, const std::string& value) {
    if (!element || name.empty())
        return false;
    // Reusing an attribute that is there already keeps its place and avoids a second one of the
    // same name.
    pugi::xml_attribute a = element.attribute(name.c_str());
    if (!a)
        a = element.append_attribute(name.c_str());
    return a.set_value(value.c_str());
}

}  // namespace

// The three cursor nodes are handles into doc, so they must be reset whenever doc is. A moved
// CMarkup hands over the whole Impl, which keeps them valid.
struct CMarkup::Impl {
    pugi::xml_document doc;
    pugi::xml_node parent;
    pugi::xml_node main;
    pugi::xml_node child;
    int maxDepth = kDefaultMaxDepth;
    std::string error;

    Impl() { Reset(); }
    void Reset() {
        // The document node itself is the first parent, so the first FindElem finds the root
        // element.
        parent = doc;
        main = {};
        child = {};
    }
    bool Parse(const std::string& text);
};

bool CMarkup::Impl::Parse(const std::string& text) {
    doc.reset();
    Reset();
    error.clear();
    // A refused text leaves an empty document with a reset cursor, not the earlier content or half
    // a tree.
    auto fail = [this](std::string why) {
        doc.reset();
        Reset();
        error = std::move(why);
        return false;
    };
    // Load has limited the size while reading; this test covers text given to SetDoc.
    if (text.size() > kMaxFileBytes)
        return fail("document larger than 16 MiB");
    if (std::optional<std::string> refusal = platform::CheckWellFormed(text, maxDepth))
        return fail(std::move(*refusal));
    // load_buffer works on its own copy, so the tree doesn't depend on text afterwards.
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_utf8);
    if (!result) {
        return fail(std::string("not well-formed: ") + result.description() + " at offset " +
                    std::to_string(result.offset));
    }
    return true;
}

CMarkup::CMarkup() : m_pImpl(std::make_unique<Impl>()) {}
CMarkup::~CMarkup() = default;
CMarkup::CMarkup(CMarkup&&) noexcept = default;
CMarkup& CMarkup::operator=(CMarkup&&) noexcept = default;

void CMarkup::SetMaxDepth(int depth) {
    // A depth below 1 counts as 1. It applies from the next parse on and survives Reset.
    m_pImpl->maxDepth = depth < 1 ? 1 : depth;
}

bool CMarkup::Load(const std::string& path) {
    platform::ReadError why = platform::ReadError::None;
    std::optional<std::string> text = platform::ReadWholeFile(path, kMaxFileBytes, &why);
    if (!text) {
        // An unreadable file also drops the document held before, just as a failed parse does.
        m_pImpl->doc.reset();
        m_pImpl->Reset();
        m_pImpl->error = why == platform::ReadError::TooLarge ? "file larger than 16 MiB: " + path
                                                              : "cannot read " + path;
        return false;
    }
    if (!m_pImpl->Parse(*text)) {
        m_pImpl->error += " in " + path;
        return false;
    }
    return true;
}

bool CMarkup::SetDoc(const std::string& text) {
    return m_pImpl->Parse(text);
}

std::string CMarkup::GetDoc() const {
    std::ostringstream out;
    m_pImpl->doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool CMarkup::Save(const std::string& path) const {
    if (!platform::WriteWholeFile(path, GetDoc())) {
        // A const method can set this because the constness of CMarkup doesn't reach through the
        // pointer. A successful save leaves an older message standing, so read the error only
        // after a failure.
        m_pImpl->error = "cannot write " + path;
        return false;
    }
    return true;
}

const std::string& CMarkup::GetError() const {
    return m_pImpl->error;
}

// A failed search leaves the cursor alone. With siblings a, b, a, two searches for "a" succeed and
// the third returns false with main still on the last one; ResetMainPos is needed to search from
// the front again.
bool CMarkup::FindElem(const std::string& name) {
    pugi::xml_node found = FindForward(m_pImpl->parent, m_pImpl->main, name);
    if (!found)
        return false;
    m_pImpl->main = found;
    m_pImpl->child = {};
    return true;
}

bool CMarkup::FindChildElem(const std::string& name) {
    // Without a current element the first one below parent is taken, whatever its name, and it
    // stays current even if the child search then fails.
    if (!m_pImpl->main && !FindElem())
        return false;
    pugi::xml_node found = FindForward(m_pImpl->main, m_pImpl->child, name);
    if (!found)
        return false;
    m_pImpl->child = found;
    return true;
}

bool CMarkup::IntoElem() {
    if (!m_pImpl->main)
        return false;
    m_pImpl->parent = m_pImpl->main;
    // The selected child becomes current, so the next FindElem goes on behind it. With no child
    // selected main is empty, and FindElem starts at the first element inside.
    m_pImpl->main = m_pImpl->child;
    m_pImpl->child = {};
    return true;
}

bool CMarkup::OutOfElem() {
    // At the top level parent is the document node, which has no level above it.
    if (m_pImpl->parent.type() != pugi::node_element)
        return false;
    // The element just left stays selected as the child, so FindChildElem goes on behind it and
    // IntoElem leads back to it.
    m_pImpl->child = m_pImpl->main;
    m_pImpl->main = m_pImpl->parent;
    m_pImpl->parent = m_pImpl->parent.parent();
    return true;
}

void CMarkup::ResetPos() {
    m_pImpl->Reset();
}

// Stays on the same level, unlike ResetPos. The child must go too, since it lay below the old
// main.
void CMarkup::ResetMainPos() {
    m_pImpl->main = {};
    m_pImpl->child = {};
}

void CMarkup::ResetChildPos() {
    m_pImpl->child = {};
}

std::string CMarkup::GetTagName() const {
    return m_pImpl->main.name();
}

std::string CMarkup::GetChildTagName() const {
    return m_pImpl->child.name();
}

std::string CMarkup::GetAttrib(const std::string& name) const {
    // An empty node or a missing attribute reads as an empty string, so the result can't tell a
    // missing attribute from an empty one.
    return m_pImpl->main.attribute(name.c_str()).value();
}

std::string CMarkup::GetChildAttrib(const std::string& name) const {
    return m_pImpl->child.attribute(name.c_str()).value();
}

int CMarkup::GetAttribInt(const std::string& name) const {
    return platform::AtoI(m_pImpl->main.attribute(name.c_str()).value());
}

int CMarkup::GetChildAttribInt(const std::string& name) const {
    return platform::AtoI(m_pImpl->child.attribute(name.c_str()).value());
}

std::string CMarkup::GetData() const {
    // Gives only the first piece of text directly inside main; text after a child element is not
    // included.
    return m_pImpl->main.text().get();
}

bool CMarkup::SetData(const std::string& text) {
    return m_pImpl->main && m_pImpl->main.text().set(text.c_str());
}

bool CMarkup::SetAttrib(const std::string& name, const std::string& value) {
    return SetAttribute(m_pImpl->main, name, value);
}

bool CMarkup::SetAttrib(const std::string& name, std::int64_t value) {
    return SetAttribute(m_pImpl->main, name, ToText(value));
}

bool CMarkup::SetChildAttrib(const std::string& name, const std::string& value) {
    return SetAttribute(m_pImpl->child, name, value);
}

bool CMarkup::SetChildAttrib(const std::string& name, std::int64_t value) {
    return SetAttribute(m_pImpl->child, name, ToText(value));
}

bool CMarkup::AddElem(const std::string& name) {
    if (name.empty())
        return false;
    Impl& p = *m_pImpl;
    if (p.parent.type() == pugi::node_document) {
        // A document has one root element, so a second one is refused.
        if (p.doc.document_element())
            return false;
        bool declared = false;
        for (pugi::xml_node n = p.doc.first_child(); n; n = n.next_sibling()) {
            declared = declared || n.type() == pugi::node_declaration;
        }
        if (!declared) {
            // Put in front of everything, because a declaration must come before any comment at
            // the top. One that is there already is kept.
            pugi::xml_node decl = p.doc.prepend_child(pugi::node_declaration);
            decl.append_attribute("version") = "1.0";
            decl.append_attribute("encoding") = "UTF-8";
        }
    }
    // Inserts right behind the current element: with siblings a, c and main on a, adding b gives
    // a, b, c. As main moves to the new element, repeated calls keep their order.
    pugi::xml_node added = p.main ? p.parent.insert_child_after(name.c_str(), p.main)
                                  : p.parent.append_child(name.c_str());
    if (!added)
        return false;
    p.main = added;
    p.child = {};
    return true;
}

bool CMarkup::AddChildElem(const std::string& name) {
    // Unlike FindChildElem, this doesn't pick a current element itself; one must be selected
    // first.
    if (name.empty() || !m_pImpl->main)
        return false;
    Impl& p = *m_pImpl;
    // Goes behind the selected child, or to the end of main when none is selected, even after
    // existing children.
    pugi::xml_node added = p.child ? p.main.insert_child_after(name.c_str(), p.child)
                                   : p.main.append_child(name.c_str());
    if (!added)
        return false;
    p.child = added;
    return true;
}
