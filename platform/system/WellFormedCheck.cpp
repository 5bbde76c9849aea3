/*
 * Runs a whole document through one expat parse and turns the outcome into either nothing or a
 * reason text. Before the parse, the bytes and the XML declaration decide whether expat is told to
 * read the text as single-byte. During it, the handlers share one CheckState through expat's user
 * data pointer: they count depth, note the root and may stop the parse with a reason. Afterwards a
 * reason left by a handler takes precedence over expat's own error.
 */
#include "platform/system/WellFormedCheck.h"

#include <expat.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

namespace platform {
namespace {

struct ParserDeleter {
    void operator()(XML_Parser p) const { XML_ParserFree(p); }
};
using ParserPtr = std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserDeleter>;

// Lives on the stack of CheckWellFormed and is reached by the handlers through a raw pointer, so
// it must outlive the parse. The parser is borrowed, not owned.
struct CheckState {
    XML_Parser parser = nullptr;
    int depth = 0;
    int maxDepth = 0;
    bool sawRoot = false;
    std::string refusal;  // set by a handler that stopped the parse

    void Stop(std::string why) {
        // The first reason wins, because expat may still call some handlers after a stop, and a
        // later one must not replace the cause.
        if (refusal.empty())
            refusal = std::move(why);
        XML_StopParser(parser, XML_FALSE);
    }
};

void XMLCALL OnStart(void* data, const XML_Char*, const XML_Char**) {
    auto* state = static_cast<CheckState*>(data);
    state->sawRoot = true;
    // With maxDepth 2, a third open element makes depth 3 and stops the parse; siblings do not add
    // up, since OnEnd takes each closed element off again.
    if (++state->depth > state->maxDepth)
        state->Stop("elements nested deeper than " + std::to_string(state->maxDepth));
}

void XMLCALL OnEnd(void* data, const XML_Char*) {
    --static_cast<CheckState*>(data)->depth;
}

void XMLCALL OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<CheckState*>(data)->Stop("document type declarations are refused");
}

// An entity declaration can only come with a document type, which is refused; this handler
// makes sure none is ever taken in even if the parse were to go on.
void XMLCALL OnEntity(void* data,
                      const XML_Char*,
                      int,
                      const XML_Char*,
                      int,
                      const XML_Char*,
                      const XML_Char*,
                      const XML_Char*,
                      const XML_Char*) {
    static_cast<CheckState*>(data)->Stop("entity declarations are refused");
}

// Lead-byte and continuation-byte structure only; that is all the choice of check needs.
bool IsValidUtf8(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of ASCII, most of any file here, are passed over eight bytes at a time.
        std::uint64_t eight = 0;
        // A set top bit in any of the eight bytes leaves a non-zero result and ends the run; the
        // bytes are then taken one character at a time. memcpy avoids an unaligned read.
        while (text.size() - i >= sizeof eight &&
               (std::memcpy(&eight, text.data() + i, sizeof eight), (eight & kHighBits) == 0))
            i += sizeof eight;
        if (i == text.size())
            break;
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else if (c >= 0x80)
            return false;
        // A sequence cut off by the end of the text is invalid: a lead byte 0xC3 in last place has
        // 1 byte left and needs 1 more, so 1 <= 1 refuses it.
        if (text.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

// True when the declaration names no encoding or UTF-8 (the name the writer puts there).
bool DeclaresUtf8OrNothing(std::string_view text) {
    if (text.substr(0, 5) != "<?xml")
        return true;
    const std::string_view declaration = text.substr(0, text.find("?>"));
    const std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return true;
    const std::size_t quote = declaration.find_first_of("\"'", at);
    if (quote == std::string_view::npos)
        return true;  // malformed: expat says so
    std::string name(declaration.substr(quote + 1, 5));
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "utf-8";
}

}  // namespace

std::optional<std::string> CheckWellFormed(std::string_view text, int maxDepth) {
    if (text.size() > static_cast<std::size_t>(INT_MAX))
        return "document too large";
    const bool singleByte = DeclaresUtf8OrNothing(text) && !IsValidUtf8(text);
    ParserPtr parser(XML_ParserCreate(singleByte ? "ISO-8859-1" : nullptr));
    if (!parser)
        return "out of memory";
    CheckState state;
    state.parser = parser.get();
    state.maxDepth = maxDepth;
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetStartDoctypeDeclHandler(parser.get(), OnDoctype);
    XML_SetEntityDeclHandler(parser.get(), OnEntity);
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);

    const XML_Status status =
        XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE);
    // Must come before the status check: a stopped parse also returns an error status, and expat's
    // text for it would hide the real reason.
    if (!state.refusal.empty())
        return state.refusal;
    if (status != XML_STATUS_OK) {
        // Expat counts lines from 1 but columns from 0, hence the 1 added to the column only.
        return std::string("not well-formed: ") + XML_ErrorString(XML_GetErrorCode(parser.get())) +
               " at line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) + ", column " +
               std::to_string(XML_GetCurrentColumnNumber(parser.get()) + 1);
    }
    if (!state.sawRoot)
        return "no root element";
    return std::nullopt;
}

}  // namespace platform
