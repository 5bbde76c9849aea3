/*
 * Exercises an XML reader and writer that works as a cursor over a document. A main position moves
 * among siblings with FindElem and between levels with IntoElem and OutOfElem, while a separate
 * child position moves below it with FindChildElem and AddChildElem. Searches go forward from the
 * current position, so the order of the calls in a test decides which element is found. The
 * remaining tests cover saving and loading, number parsing, and the documents that must be refused
 * with an error text and nothing loaded.
 */
#include "platform/system/Markup.h"

#include <climits>
#include <fstream>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

// A layout-like file: repeated elements, a stranger, a comment and a processing instruction
// between the ones the reader looks up.
const char* const kLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<View KindID="107">
  <Normal>
    <logo x="1" y="2"/>
    <Show x="10"/>
    <!-- a comment -->
    <Show x="20"/>
    <?editor keep?>
    <Unknown flavour="odd"/>
    <Name x="30"/>
  </Normal>
  <ShakeSet count="4"/>
</View>
)";

// A parse failure is recorded with the parser's message but does not stop the caller, whose next
// ASSERT_TRUE on FindElem then ends the test.
CMarkup Parsed(const char* text) {
    CMarkup xml;
    EXPECT_TRUE(xml.SetDoc(text)) << xml.GetError();
    return xml;
}

}  // namespace

TEST(MarkupTest, FindElemSearchesForwardAndKeepsPositionOnFailure) {
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc(kLayout)) << xml.GetError();
    ASSERT_TRUE(xml.FindElem("View"));
    EXPECT_EQ(xml.GetTagName(), "View");
    EXPECT_EQ(xml.GetAttribInt("KindID"), 107);
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.FindElem("Normal"));
    ASSERT_TRUE(xml.IntoElem());

    ASSERT_TRUE(xml.FindElem("Show"));
    EXPECT_EQ(xml.GetAttrib("x"), "10");
    ASSERT_TRUE(xml.FindElem("Show"));
    EXPECT_EQ(xml.GetAttrib("x"), "20");
    EXPECT_FALSE(xml.FindElem("Show"));   // no third one
    EXPECT_FALSE(xml.FindElem("logo"));   // stands before the position: never found again
    EXPECT_FALSE(xml.FindElem("name"));   // names are case-sensitive
    EXPECT_EQ(xml.GetAttrib("x"), "20");  // still on the second Show
    ASSERT_TRUE(xml.FindElem("Name"));
    EXPECT_EQ(xml.GetAttrib("x"), "30");

    // Leaving a level makes the element that was entered current again, so the next search starts
    // after Normal and reaches ShakeSet.
    ASSERT_TRUE(xml.OutOfElem());
    EXPECT_EQ(xml.GetTagName(), "Normal");
    ASSERT_TRUE(xml.FindElem("ShakeSet"));
    EXPECT_EQ(xml.GetAttribInt("count"), 4);
    EXPECT_EQ(xml.GetAttrib("missing"), "");
    ASSERT_TRUE(xml.OutOfElem());
    EXPECT_FALSE(xml.OutOfElem());  // already at the top

    // Puts the position before the root: no element is current, hence the empty tag name, until
    // FindElem moves onto one.
    xml.ResetPos();
    EXPECT_EQ(xml.GetTagName(), "");
    ASSERT_TRUE(xml.FindElem());  // any name: the root
    EXPECT_EQ(xml.GetTagName(), "View");
}

TEST(MarkupTest, EnteringALevelStartsBeforeItsFirstChild) {
    CMarkup xml = Parsed("<a><b n='1'/><c/><b n='2'/></a>");
    EXPECT_FALSE(xml.IntoElem());  // no main position yet
    ASSERT_TRUE(xml.FindElem("a"));
    // Moves the child position and leaves the main one on a. The next child search starts after c,
    // so it finds the b with n=2 and not the first one.
    ASSERT_TRUE(xml.FindChildElem("c"));
    EXPECT_EQ(xml.GetChildTagName(), "c");
    ASSERT_TRUE(xml.FindChildElem("b"));
    EXPECT_EQ(xml.GetChildAttrib("n"), "2");
    ASSERT_TRUE(xml.IntoElem());  // the child position becomes the main one
    EXPECT_EQ(xml.GetAttrib("n"), "2");
    ASSERT_TRUE(xml.OutOfElem());
    // Without a child position IntoElem enters before the first child, so the search for b now
    // finds n=1, which the earlier entry had skipped.
    xml.ResetChildPos();
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.FindElem("b"));
    EXPECT_EQ(xml.GetAttrib("n"), "1");
}

TEST(MarkupTest, WritesElementsAndAttributesInOrderWithEscaping) {
    CMarkup xml;
    ASSERT_TRUE(xml.AddElem("replay"));
    // A document has one root, so a second element at the top level is refused.
    EXPECT_FALSE(xml.AddElem("second-root"));
    ASSERT_TRUE(xml.SetAttrib("name", "Morvelt"));
    ASSERT_TRUE(xml.SetAttrib("version", 1));
    ASSERT_TRUE(xml.SetAttrib("player", "a\"b&c<d>e 张三"));
    // 4294967295 does not fit an int, so it must be taken and written as a 64-bit value.
    ASSERT_TRUE(xml.SetAttrib("playerid", 4294967295LL));
    ASSERT_TRUE(xml.SetAttrib("version", 2));  // replaced in place, order kept
    ASSERT_TRUE(xml.AddChildElem("players"));
    ASSERT_TRUE(xml.AddChildElem("actions"));
    // AddChildElem leaves the child position on the element it added last, so this enters actions
    // and not players.
    ASSERT_TRUE(xml.IntoElem());  // into actions
    ASSERT_TRUE(xml.AddChildElem("action"));
    ASSERT_TRUE(xml.SetChildAttrib("time", -5));
    ASSERT_TRUE(xml.AddChildElem("action"));
    ASSERT_TRUE(xml.SetChildAttrib("time", 7));
    // Back on replay, so that description becomes a sibling after actions and not a child of it.
    ASSERT_TRUE(xml.OutOfElem());
    ASSERT_TRUE(xml.AddChildElem("description"));

    std::string text = xml.GetDoc();
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<replay ", 0), 0u) << text;
    // The quote, ampersand and < are escaped, but > may stand raw in an attribute value. version
    // shows 2 and keeps its place between name and player.
    EXPECT_NE(
        text.find(
            R"(<replay name="Morvelt" version="2" player="a&quot;b&amp;c&lt;d>e 张三" playerid="4294967295">)"),
        std::string::npos)
        << text;
    EXPECT_LT(text.find("<players"), text.find("<actions"));
    EXPECT_LT(text.find("<actions"), text.find("<description"));

    CMarkup back = Parsed(text.c_str());
    ASSERT_TRUE(back.FindElem("replay"));
    EXPECT_EQ(back.GetAttrib("player"), "a\"b&c<d>e 张三");
    ASSERT_TRUE(back.IntoElem());
    ASSERT_TRUE(back.FindElem("actions"));
    ASSERT_TRUE(back.IntoElem());
    ASSERT_TRUE(back.FindElem("action"));
    EXPECT_EQ(back.GetAttribInt("time"), -5);
    ASSERT_TRUE(back.FindElem("action"));
    EXPECT_EQ(back.GetAttribInt("time"), 7);
}

TEST(MarkupTest, SavingKeepsWhatItDidNotTouch) {
    TempFolder dir;
    const std::string path = dir / "gameConfig.xml";
    { std::ofstream(path) << kLayout; }
    // Changes one attribute in the loaded tree and saves over the same path; the rest of the
    // document has to survive the trip.
    CMarkup xml;
    ASSERT_TRUE(xml.Load(path)) << xml.GetError();
    ASSERT_TRUE(xml.FindElem("View"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.FindElem("ShakeSet"));
    ASSERT_TRUE(xml.SetAttrib("count", 9));
    ASSERT_TRUE(xml.Save(path)) << xml.GetError();

    CMarkup again;
    ASSERT_TRUE(again.Load(path)) << again.GetError();
    std::string text = again.GetDoc();
    // Content is kept, not spacing: empty elements come back with a space before the closing
    // slash, which the input did not have.
    for (const char* kept :
         {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<!-- a comment -->", "<?editor keep?>",
          "<Unknown flavour=\"odd\" />", "<logo x=\"1\" y=\"2\" />", "<ShakeSet count=\"9\" />"}) {
        EXPECT_NE(text.find(kept), std::string::npos) << kept << "\n" << text;
    }
}

TEST(MarkupTest, SaveIntoAMissingFolderFails) {
    TempFolder dir;
    CMarkup xml;
    ASSERT_TRUE(xml.AddElem("a"));
    EXPECT_FALSE(xml.Save(dir / "no/such/folder/a.xml"));
    EXPECT_FALSE(xml.GetError().empty());
}

TEST(MarkupTest, NumbersReadWithAtoiRules) {
    CMarkup xml = Parsed(
        R"(<n a="107abc" b="  -42" c="+7" d="abc" e="" f="99999999999" g="-99999999999" h="1 2"/>)");
    ASSERT_TRUE(xml.FindElem("n"));
    // Leading blanks are skipped, a sign is accepted and reading stops at the first non-digit, so
    // "107abc" gives 107 and "1 2" gives 1. Values out of range stick at INT_MAX or INT_MIN, and
    // text without a number, or a missing attribute, gives 0.
    const std::pair<const char*, int> cases[] = {
        {"a", 107},     {"b", -42},     {"c", 7}, {"d", 0},       {"e", 0},
        {"f", INT_MAX}, {"g", INT_MIN}, {"h", 1}, {"missing", 0},
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(xml.GetAttribInt(name), value) << name;
}

TEST(MarkupTest, HostileDocumentsAreRefused) {
    std::string deep;
    // One level more than the default limit allows, to test the boundary itself.
    for (int i = 0; i < CMarkup::kDefaultMaxDepth + 1; ++i)
        deep += "<d>";
    for (int i = 0; i < CMarkup::kDefaultMaxDepth + 1; ++i)
        deep += "</d>";
    // Deep enough to exhaust the stack of any walk that recursed per level.
    std::string abyss;
    for (int i = 0; i < 200000; ++i)
        abyss += "<d>";
    for (int i = 0; i < 200000; ++i)
        abyss += "</d>";
    const std::pair<const char*, std::string> cases[] = {
        {"entity expansion",
         R"(<!DOCTYPE r [<!ENTITY a "aaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]><r v="&b;"/>)"},
        {"external entity", R"(<!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/passwd">]><r>&x;</r>)"},
        {"external DTD", R"(<!DOCTYPE r SYSTEM "http://example.invalid/r.dtd"><r/>)"},
        {"too deep", deep},
        {"far too deep", abyss},
        {"not well-formed", "<a><b></a>"},
        {"unterminated", "<a x=\"1"},
        {"empty", ""},
        {"no root", "<!-- nothing -->"},
        {"undeclared entity", R"(<a v="&x;"/>)"},
        {"bare ampersand", "<a>salt & pepper</a>"},
        {"null character reference", "<a name=\"ab&#0;cd\"/>"},
        {"second root", "<a/><b/>"},
        {"raw control character", "<a>\x01</a>"},
        {"raw < in an attribute", R"(<a v="1<2"/>)"},
        {"text outside the root", "<a/>tail"},
        {"malformed declaration", R"(<?xml version="1.0" standalone="maybe"?><a/>)"},
        {"declaration not first", R"( <?xml version="1.0"?><a/>)"},
        {"duplicate attribute", R"(<a x="first" x="second"/>)"},
    };
    for (const auto& [what, text] : cases) {
        // A new parser for each case, so the error text cannot be left over from the one before.
        CMarkup xml;
        EXPECT_FALSE(xml.SetDoc(text)) << what;
        EXPECT_FALSE(xml.GetError().empty()) << what;
        EXPECT_FALSE(xml.FindElem()) << what << ": nothing half-loaded";
    }
}

TEST(MarkupTest, DepthLimitCanBeNarrowed) {
    CMarkup xml;
    // The elements a, b and c make three levels and the text inside c adds none; d would be the
    // fourth.
    xml.SetMaxDepth(3);
    EXPECT_TRUE(xml.SetDoc("<a><b><c>text</c></b></a>")) << xml.GetError();
    EXPECT_FALSE(xml.SetDoc("<a><b><c><d/></c></b></a>"));
}

TEST(MarkupTest, PredefinedAndNumericReferencesAreExpanded) {
    // 65 is the letter A, and U+4E2D becomes the three UTF-8 bytes E4 B8 AD.
    CMarkup xml = Parsed(R"(<a v="&lt;&amp;&#65;&#x4E2D;"/>)");
    ASSERT_TRUE(xml.FindElem("a"));
    EXPECT_EQ(xml.GetAttrib("v"), "<&A\xE4\xB8\xAD");
}

TEST(MarkupTest, LoadRefusesMissingAndOversizedFiles) {
    TempFolder dir;
    CMarkup xml;
    EXPECT_FALSE(xml.Load(dir / "missing.xml"));

    const std::string big = dir / "big.xml";
    {
        // The inner block closes the stream, so the whole file is on disk before Load looks at it.
        std::ofstream out(big);
        out << "<a>";
        // The filler alone is as large as the limit; the two tags take the file seven bytes over.
        out << std::string(CMarkup::kMaxFileBytes, 'x');
        out << "</a>";
    }
    EXPECT_FALSE(xml.Load(big));
    EXPECT_NE(xml.GetError().find("16 MiB"), std::string::npos) << xml.GetError();
}

TEST(MarkupTest, NonUtf8BytesPassThrough) {
    const std::string name = "\xC4\xE3\xBA\xC3";  // two GBK characters, not valid UTF-8
    CMarkup xml;
    ASSERT_TRUE(xml.AddElem("p"));
    ASSERT_TRUE(xml.SetAttrib("name", name));
    // Writing and reading back must neither refuse nor replace the bytes that are not UTF-8.
    CMarkup back = Parsed(xml.GetDoc().c_str());
    ASSERT_TRUE(back.FindElem("p"));
    EXPECT_EQ(back.GetAttrib("name"), name);
}
