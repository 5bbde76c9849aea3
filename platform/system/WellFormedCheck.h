#pragma once
// A strict well-formedness check of an XML document, run by expat before the document is built.
//
// Refused: whatever XML 1.0 calls ill-formed (undeclared entities, a bare "&", "&#0;", raw
// control characters, a second root, text outside the root, malformed declarations), any
// document type declaration (so no entity is ever defined or expanded), elements nested deeper
// than the limit and a document without a root element. A document that declares UTF-8 or no
// encoding but is not valid UTF-8 is checked as single-byte text, so names that came in another
// multi-byte code page and were written as they stand read back as they were written.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The reason the text is refused, or nothing when it is well-formed.
[[nodiscard]] std::optional<std::string> CheckWellFormed(std::string_view text, int maxDepth);

}  // namespace platform
