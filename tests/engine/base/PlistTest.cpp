/*
 * Checks the property list reader and writer on strings and on files. A table of documents feeds
 * one parameterized test, which expects either a value or an error with its line and reason.
 * Further tests compare the written text, send values through writer and reader and back, and look
 * at what a write leaves on disk. The fixtures catch the log lines meanwhile, so that a test can
 * also tell who logs.
 */
#include "engine/base/Plist.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Passed to the string reader as a label only. It comes back in the errors.
const std::string kName = "levels.plist";

// Adds the entries in the order given, which is also the order the writer test expects in its
// output.
Value dict(std::initializer_list<std::pair<const char*, Value>> entries) {
    ValueMap m;
    for (const auto& [k, v] : entries) m.set(k, v);
    return Value(std::move(m));
}

Value array(std::initializer_list<Value> items) {
    return Value(ValueVector(items));
}

// The body starts on line 2.
std::string doc(const std::string& body) {
    return "<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// `depth` arrays, one opening tag per line, so the array at depth d opens on line d + 1.
std::string nestedArrays(int depth) {
    std::string s;
    // A level takes 16 characters, 8 for the opening line and 8 for the closing tag, so this is
    // enough room to build even the deepest case without growing the string.
    s.reserve(static_cast<size_t>(depth) * 17);
    for (int i = 0; i < depth; ++i) s += "<array>\n";
    for (int i = 0; i < depth; ++i) s += "</array>";
    return doc(s);
}

Value nestedValue(int depth) {
    // Builds from the inside out. The innermost empty array is level 1, so the loop wraps it depth
    // - 1 times: depth 3 gives [[[]]].
    Value v{ValueVector{}};
    for (int i = 1; i < depth; ++i) v = Value(ValueVector{v});
    return v;
}

// Collects log lines: the reader leaves logging to its callers, the writer logs its one
// line itself.
class PlistTest : public testing::Test {
  protected:
    void SetUp() override {
        setLogSink([this](LogLevel, const std::string& line) { logged_.push_back(line); });
    }
    // The sink holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override { resetLogSink(); }
    std::vector<std::string> logged_;
};

// One document and what reading it must give. If expected is set, line and reason are not looked
// at.
struct ReadCase {
    const char* name;
    std::string xml;
    std::optional<Value> expected;  // a valid document
    int line = 0;                   // else the error's line and part of its reason
    const char* reason = "";
};

// How a case shows beside its name in test lists and failure messages; the default would
// print the case's bytes, pointers included, so the lists would change from run to run.
// NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for.
void PrintTo(const ReadCase& c, std::ostream* out) {
    if (c.expected)
        *out << "a value";
    else
        *out << "an error on line " << c.line;
}

ReadCase valid(const char* name, std::string xml, Value expected) {
    return {name, std::move(xml), std::move(expected)};
}
ReadCase invalid(const char* name, std::string xml, int line, const char* reason) {
    return {name, std::move(xml), std::nullopt, line, reason};
}

std::vector<ReadCase> readCases() {
    return {
        valid("EveryValueType",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist SYSTEM \"plist.dtd\">\n"
              "<plist version=\"1.0\">\n<dict>\n"
              "\t<key>string</key>\t<string>word</string>\n"
              "\t<key>integer</key>\t<integer>-42</integer>\n"
              "\t<key>plus</key>\t<integer> +7 </integer>\n"
              "\t<key>max</key>\t<integer>9223372036854775807</integer>\n"
              "\t<key>min</key>\t<integer>-9223372036854775808</integer>\n"
              "\t<key>real</key>\t<real>0.76</real>\n"
              "\t<key>exponent</key>\t<real>-1.5e3</real>\n"
              "\t<key>yes</key>\t<true/>\n"
              "\t<key>no</key>\t<false/>\n"
              "\t<key>data</key>\t<data>\n\tAAEC\n\t/w==\n\t</data>\n"
              "\t<key>date</key>\t<date>2026-12-22T10:00:00Z</date>\n"
              "</dict>\n</plist>\n",
              dict({{"string", "word"},
                    {"integer", -42},
                    {"plus", 7},
                    {"max", std::numeric_limits<int64_t>::max()},
                    {"min", std::numeric_limits<int64_t>::min()},
                    {"real", 0.76},
                    {"exponent", -1500.0},
                    {"yes", true},
                    {"no", false},
                    {"data", Value::Data{0, 1, 2, 255}},
                    {"date", Value::Date{"2026-12-22T10:00:00Z"}}})),
        valid("KeysKeepFileOrder",
              doc("<dict><key>z</key><integer>1</integer><key>a</key><integer>2</integer>"
                  "<key>m</key><integer>3</integer></dict>"),
              dict({{"z", 1}, {"a", 2}, {"m", 3}})),
        valid("Nesting",
              doc("<dict><key>a</key><array><dict><key>b</key><array><string>x</string>"
                  "</array></dict><integer>1</integer></array></dict>"),
              dict({{"a", array({dict({{"b", array({"x"})}}), 1})}})),
        valid("EmptyContainers",
              doc("<array><dict/><array/><string/><dict>\n\t</dict><array></array>"
                  "<string></string><data/></array>"),
              array({Value(ValueMap{}), array({}), "", Value(ValueMap{}), array({}), "",
                     Value::Data{}})),
        valid("EntitiesAndCData",
              doc("<array><string>&lt;a&gt; &amp; &quot;b&quot; &#233;&#x4E2D;</string>"
                  "<string><![CDATA[<not a tag>]]></string><string>  </string>"
                  "<string>one<!-- note --> two</string></array>"),
              array({"<a> & \"b\" \xC3\xA9\xE4\xB8\xAD", "<not a tag>", "  ", "one two"})),
        valid("ByteOrderMark", "\xEF\xBB\xBF<plist><string>x</string></plist>", "x"),
        valid("DepthLimitItself", nestedArrays(kPlistMaxDepth), nestedValue(kPlistMaxDepth)),

        invalid("UnclosedTag", doc("<dict>\n<key>a</key>\n<string>b\n</dict>"), 5,
                "closing tag </dict> does not match"),
        invalid("MissingPlistEnd", "<plist>\n<dict/>\n", 2, "unexpected end of file"),
        invalid("TruncatedInTag", "<plist>\n<dict>\n<key>a</key>\n<str", 4,
                "unexpected end of file"),
        invalid("TruncatedInText", "<plist>\n<dict>\n<key>a</key>\n<string>bcd", 4,
                "unexpected end of file"),
        invalid("MalformedAttribute", doc("<dict>\n<key a=1>x</key>"), 3, "malformed"),
        invalid("EmptyFile", "", 1, "no root element"),
        invalid("BadInteger", doc("<array>\n<integer>12x</integer>\n</array>"), 3,
                "bad integer \"12x\""),
        invalid("IntegerPastInt64", doc("<integer>9223372036854775808</integer>"), 2,
                "bad integer"),
        invalid("HexInteger", doc("<integer>0x10</integer>"), 2, "bad integer"),
        invalid("EmptyInteger", doc("<integer/>"), 2, "bad integer"),
        invalid("BadReal", doc("<real>1.5.2</real>"), 2, "bad real"),
        invalid("BadData", doc("<data>AB$C</data>"), 2, "bad base64 data"),
        invalid("TextWhereDictionaryExpected", "<plist>\n\n  hello\n</plist>", 3,
                "text where an object was expected"),
        invalid("TextWhereValueExpected", doc("<dict>\n<key>a</key>\nhello\n</dict>"), 4,
                "text where a value was expected"),
        invalid("TextInArray", doc("<array>\n<true/>\nstray<false/>\n</array>"), 4,
                "text where an element was expected"),
        invalid("KeyWithoutValue", doc("<dict>\n<key>a</key>\n</dict>"), 3,
                "<key> \"a\" without a value"),
        invalid("KeyAfterKey", doc("<dict>\n<key>a</key>\n<key>b</key>\n</dict>"), 3,
                "<key> \"a\" without a value"),
        invalid("ValueWithoutKey", doc("<dict>\n<string>b</string>\n</dict>"), 3,
                "<string> without a <key>"),
        invalid("KeyOutsideDict", doc("<array>\n<key>a</key>\n</array>"), 3,
                "<key> outside a <dict>"),
        invalid("UnknownElement", doc("<dict>\n<key>a</key>\n<number>1</number>\n</dict>"), 4,
                "unknown element <number>"),
        invalid("ElementInString", doc("<string>\na<b/></string>"), 3,
                "element <b> inside <string>"),
        invalid("ContentInTrue", doc("<true>yes</true>"), 2, "<true> must be empty"),
        invalid("RootNotPlist", "\n<dict/>\n", 2, "root element is <dict>, expected <plist>"),
        invalid("NoObject", "<plist>\n</plist>\n", 1, "<plist> holds no object"),
        invalid("TwoObjects", doc("<dict/>\n<array/>"), 3, "more than one object"),
        invalid("TwoRoots", "<plist><dict/></plist>\n<plist/>", 2, "more than one root"),
        invalid("NulByte", "<plist>\n<string>a\0b</string>\n</plist>"s, 2, "NUL byte"),
        invalid("Utf16", "\xFF\xFE<\0p\0l\0i\0s\0t\0>\0"s, 1, "UTF-16 text"),
        invalid("CrLfLineEnds", "<plist>\r\n<array>\r\n<real>x</real>\r\n</array>\r\n</plist>", 3,
                "bad real"),
        invalid("PastDepthLimit", nestedArrays(kPlistMaxDepth + 1), kPlistMaxDepth + 2,
                "nesting deeper than 256 levels"),
        invalid("HundredThousandDeep", nestedArrays(100000), kPlistMaxDepth + 2,
                "nesting deeper than 256 levels"),
    };
}

// Joins the log-catching fixture with the parameter, so each case gets its own empty list of log
// lines.
class PlistReadTest : public PlistTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(PlistReadTest, ReadsOrNamesFileLineAndReason) {
    const ReadCase& c = GetParam();
    const PlistResult r = readPlistString(c.xml, kName);
    if (c.expected) {
        ASSERT_TRUE(r.ok()) << r.error.message();
        // Compares whole values. The written form is streamed only on failure, to show what was
        // read instead.
        EXPECT_TRUE(*r.value == *c.expected) << writePlistString(*r.value);
        EXPECT_TRUE(logged_.empty());
        return;
    }
    // The message is evaluated only if the assertion fails, which means that a value was read, so
    // the dereference is valid there.
    ASSERT_FALSE(r.ok()) << writePlistString(*r.value);
    EXPECT_EQ(r.error.file, kName);
    EXPECT_EQ(r.error.line, c.line) << r.error.reason;
    // Only a part of the reason is compared, so its wording may grow. The full message is then
    // checked for the form file:line: reason.
    EXPECT_NE(r.error.reason.find(c.reason), std::string::npos) << r.error.reason;
    EXPECT_EQ(r.error.message(), kName + ":" + std::to_string(c.line) + ": " + r.error.reason);
    EXPECT_TRUE(logged_.empty()) << "the caller logs, with its own context";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlistReadTest, testing::ValuesIn(readCases()),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             // The case name becomes part of the test name, so GoogleTest needs it
                             // to be unique and made of letters and digits only.
                             return std::string(info.param.name);
                         });

// Pins the exact text: one tab per level below <plist>, short tags for empty containers, the
// characters <, > and & escaped, and no DOCTYPE line. The two bytes of "hi" make one padded Base64
// group, "aGk=".
TEST_F(PlistTest, WritesTheStandardLayout) {
    const Value v = dict({{"name", "a<b>&c"},
                          {"empty", Value(ValueMap{})},
                          {"list", array({1, 0.1, true, array({})})},
                          {"blob", Value::Data{'h', 'i'}}});
    EXPECT_EQ(writePlistString(v),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<plist version=\"1.0\">\n"
              "<dict>\n"
              "\t<key>name</key>\n"
              "\t<string>a&lt;b&gt;&amp;c</string>\n"
              "\t<key>empty</key>\n"
              "\t<dict/>\n"
              "\t<key>list</key>\n"
              "\t<array>\n"
              "\t\t<integer>1</integer>\n"
              "\t\t<real>0.1</real>\n"
              "\t\t<true/>\n"
              "\t\t<array/>\n"
              "\t</array>\n"
              "\t<key>blob</key>\n"
              "\t<data>aGk=</data>\n"
              "</dict>\n"
              "</plist>\n");
}

TEST_F(PlistTest, WriteReadRoundTripIsLosslessAndRewritesIdentically) {
    Value::Data bytes;
    // The product is cut to its low byte, so i = 7 gives 259 - 256 = 3. As 37 is odd, the 200
    // bytes all differ. Being two past a multiple of three, they also need padding at the end.
    for (int i = 0; i < 200; ++i) bytes.push_back(static_cast<uint8_t>(i * 37));
    // Holds what a text format loses easily: markup characters in a key, "]]>", carriage returns
    // that XML readers normally turn into line feeds, both ends of int64_t, the smallest and
    // largest double, infinity, and empty containers and strings inside others.
    const Value original = dict({
        {"a & <b>", "text with \"quotes\", ]]> and\ttabs\r\nCRLF\n\xE2\x9C\x93"},
        {"ints",
         array({0, -1, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()})},
        {"reals", array({0.1, 1.0 / 3, -0.0, 1e-300, 5e-324, 1.7976931348623157e308, 1e21,
                         std::numeric_limits<double>::infinity()})},
        {"blob", bytes},
        {"when", Value::Date{"2026-12-22T10:00:00Z"}},
        {"nested", dict({{"2", array({dict({}), ""})}, {"1", false}})},
    });
    const std::string text = writePlistString(original);
    const PlistResult back = readPlistString(text, kName);
    ASSERT_TRUE(back.ok()) << back.error.message() << "\n" << text;
    EXPECT_TRUE(*back.value == original) << writePlistString(*back.value);
    // Writing the value that was read must give the same text again, so repeated saving does not
    // change a file.
    EXPECT_EQ(writePlistString(*back.value), text);
    // Equality cannot tell -0.0 from 0.0, so the sign of the third real is checked on its own.
    EXPECT_TRUE(std::signbit(back.value->asDictionary().find("reals")->asArray()[2].asReal()));
}

// Gives each test a folder of its own, named after the process and the test, so that runs side by
// side do not meet. The folder is removed afterwards with everything in it.
class PlistFileTest : public PlistTest {
  protected:
    void SetUp() override {
        // The base class goes first here and last in TearDown(), so the log is caught for as long
        // as the folder exists.
        PlistTest::SetUp();
        dir_ = fs::temp_directory_path() /
               ("plist_test_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        PlistTest::TearDown();
    }
    fs::path dir_;
};

TEST_F(PlistFileTest, WritesAtomicallyAndReadsBack) {
    const std::string path = (dir_ / "out.plist").string();
    // The temporary stream closes at the end of the statement, so the old contents are on disk
    // before the file is replaced.
    std::ofstream(path) << "old contents";
    const Value v = dict({{"coins", 250}, {"words", array({"cat", "act"})}});
    ASSERT_TRUE(writePlistFile(path, v));

    const PlistResult r = readPlistFile(path);
    ASSERT_TRUE(r.ok()) << r.error.message();
    EXPECT_TRUE(*r.value == v);
    // Lists the folder after the write: only the target may remain, with no helper file left
    // beside it.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir_)) files.push_back(e.path().filename());
    EXPECT_EQ(files, std::vector<fs::path>{"out.plist"});
    EXPECT_TRUE(logged_.empty());
}

TEST_F(PlistFileTest, MissingFileIsAnErrorAndUnwritableFolderIsLogged) {
    const std::string missing = (dir_ / "missing.plist").string();
    const PlistResult r = readPlistFile(missing);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.file, missing);
    EXPECT_EQ(r.error.line, 0);
    EXPECT_EQ(r.error.message(), missing + ": cannot open: No such file or directory");
    EXPECT_TRUE(logged_.empty());

    // The parent folders do not exist and the writer does not create them. It returns false and
    // logs one line itself, whereas the failed read above logged nothing.
    EXPECT_FALSE(writePlistFile((dir_ / "no" / "such" / "folder.plist").string(), Value(1)));
    EXPECT_EQ(logged_.size(), 1u);
}

}  // namespace
}  // namespace qe
