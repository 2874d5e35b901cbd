/*
 * Checks the text forms of numbers, Unicode strings, dates, versions, URIs and XML: what is
 * written, what is read back and what is refused. Parsers of numbers, dates, versions and URIs
 * answer bad text with an empty optional, while the XML parser throws an error that names the
 * line.
 */
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Text.h"
#include "base/Uri.h"
#include "base/Version.h"
#include "base/Xml.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;

TEST(Format, WritesNumbersInTheirInvariantForms) {
    // A float is widened first, so 0.1f shows the digits of its double. Exponents start below
    // 0.0001 and have at least two digits. `F1` rounds a half away from zero, 0.25 to 0.3, and
    // `D3` does not count the sign. In the last case `{{` is a literal brace, a width of 3 aligns
    // right and -3 left, and placeholders without an argument stay as written.
    const std::pair<std::string, std::string> cases[] = {
        {FormatRoundTrip(5), "5"},
        {FormatRoundTrip(0.1), "0.1"},
        {FormatRoundTrip(0.1f), "0.10000000149011612"},
        {FormatRoundTrip(1e21), "1E+21"},
        {FormatRoundTrip(0.00001), "1E-05"},
        {FormatRoundTrip(0.0001), "0.0001"},
        {FormatFloat(1.0f / 3), "0.3333333"},
        {FormatText("{1}_{0:D3} {0:00} {2}", 7, "Nail", true), "Nail_007 07 True"},
        {FormatText("{0:D3} {1:F1} {2:N0} {1:0.###} {3:X2}", -7, 0.25, 1234567, 10),
         "-007 0.3 1,234,567 0.25 0A"},
        {FormatText("{{{0,3}}} [{0,-3}] {1} {x} {", "a"), "{  a} [a  ] {1} {x} {"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, ParsesByStyle) {
    EXPECT_EQ(ParseInt("1,000"), std::nullopt);
    // `Any` takes group separators and a fraction of zeros; a fraction that is not zero, as in
    // 1.5, is refused rather than rounded.
    EXPECT_EQ(ParseInt("1,000.0", NumberStyle::Any), 1000);
    EXPECT_EQ(ParseInt("1.5", NumberStyle::Any), std::nullopt);
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(ParseDouble(" 1,000.5 "), 1000.5);
    // A trailing sign needs `Any`; the default style refuses the same text below.
    EXPECT_EQ(ParseDouble("5-", NumberStyle::Any), -5);
    for (const char* text : {"", "-", "--1", "1-2", "5-", "1e", "0x10", "inf"})
        EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
}

TEST(Text, FollowsUnicode) {
    EXPECT_EQ(ToUpper("été я"), "ÉTÉ Я");
    // The stray byte is not valid UTF-8 and becomes the replacement character, while the emoji
    // takes a surrogate pair.
    EXPECT_EQ(ToUtf16("é😀\xFF"), u"é😀\uFFFD");
    EXPECT_EQ(ToUtf8(u"é😀"), "é😀");
    EXPECT_TRUE(IsBlank("\u00A0\t"));
    EXPECT_FALSE(IsBlank("\u200B"));
    std::vector<std::string> names = Split("c,B,,é,a", ",", EmptyPieces::Drop);
    // By bytes "B" would come before "a"; here it falls between "a" and "c".
    std::ranges::sort(names, AlphabeticalLess);
    EXPECT_THAT(names, ElementsAre("a", "B", "c", "é"));
}

TEST(DateTime, CountsFromYearOneAndStopsAtTheEnds) {
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    // Going past either end stops at that end instead of wrapping or throwing.
    EXPECT_EQ(DateTime().AddHours(-4), DateTime());
    EXPECT_EQ(DateTime().AddDays(1e30).ToIso8601(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    // February has no 31st, so the day is cut to the last one, the 29th in a leap year.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 3, 3).DayOfWeek(), 0);
    EXPECT_EQ(DateTime(2024, 3, 1, 13, 5, 9).ToString("yyyy/MM/dd hh:mm:ss"), "2024/03/01 01:05:09");
    // The span is 25 hours, but `hh` shows only the hours beyond whole days, so 01.
    EXPECT_EQ((DateTime(2024, 3, 2, 1) - DateTime(2024, 3, 1)).ToString(R"(hh\:mm\:ss)"), "01:00:00");
    // 90061.5 seconds are 86400 + 3600 + 60 + 1.5: one day, one hour, one minute and 1.5 seconds.
    EXPECT_EQ(TimeSpan::FromSeconds(-90061.5).ToString(), "-1.01:01:01.5000000");
}

TEST(DateTime, ParsesItsOwnFormsAndRefusesImpossibleDates) {
    const DateTime time(2024, 3, 1, 13, 5, 10);
    // The last form carries an offset: 09:05:10 at -04:00 is 13:05:10 in UTC.
    for (const char* text :
         {"03/01/2024 13:05:10", "3/1/2024 1:05:10 PM", "2024-03-01T13:05:10Z", "2024-03-01T09:05:10-04:00"})
        EXPECT_EQ(DateTime::Parse(text), time) << text;
    EXPECT_EQ(time.AddMilliseconds(250).ToIso8601(), "2024-03-01T13:05:10.25Z");
    EXPECT_EQ(DateTime::Parse("2024-03-01T13:05:10.25Z"), time.AddMilliseconds(250));
    for (const char* text : {"", "02/30/2024", "13/01/2024", "03/01/2024 24:00:00", "03/01/2024 x"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    // The exact pattern wants a two-digit month, which `Parse` above does not.
    EXPECT_EQ(DateTime::ParseExact("3/01/2024 13:05:10", DateTime::kInvariantPattern), std::nullopt);
}

TEST(Version, HasTwoToFourNumbersAndAnAbsentOneIsLowest) {
    EXPECT_LT(Version::Parse("1.0").value(), Version::Parse("1.0.0").value());
    // Parts compare as numbers; as text, "9.5" would come after "10.0".
    EXPECT_LT(Version::Parse("9.5").value(), Version::Parse("10.0").value());
    EXPECT_EQ(Version::Parse("1.2.3.4")->ToString(), "1.2.3.4");
    for (const char* text : {"1", "1.", "1.-2", "1.2.3.4.5", "a.b"})
        EXPECT_FALSE(Version::Parse(text)) << text;
}

TEST(Uri, ComesApartAndGoesBackTogether) {
    const Uri uri = Uri::Parse("HTTPS://me@Example.test:8443/a%20b/c?x=1&y=%C3%A9#top").value();
    EXPECT_EQ(uri.host, "example.test");
    EXPECT_EQ(uri.port, 8443);
    // The path stays escaped in `uri.path`, which lets `ToString` give it back unchanged.
    EXPECT_EQ(Uri::Unescape(uri.path), "/a b/c");
    EXPECT_EQ(uri.QueryParameters().at("y"), "é");
    EXPECT_EQ(uri.ToString(), "https://me@example.test:8443/a%20b/c?x=1&y=%C3%A9#top");
    // Escaping works on UTF-8 bytes, so "é" becomes two escapes, and "/" is escaped too.
    EXPECT_EQ(Uri::Escape("a b/é~"), "a%20b%2F%C3%A9~");
    for (const char* text : {"", "/relative", "http://", "http://host:port/", "http://a b/", "1a://b"})
        EXPECT_FALSE(Uri::Parse(text)) << text;
    EXPECT_TRUE(Uri::IsWellFormed("game://open/a%20b"));
    EXPECT_FALSE(Uri::IsWellFormed("game://open/a b"));
    EXPECT_FALSE(Uri::IsWellFormed("game://open/100%"));
}

TEST(Xml, RoundTripsEscapedTextAndNamesTheBadLine) {
    XmlElement root{.name = "Stickers", .attributes = {{"android:name", "\"a\" & <b>"}}};
    // `AddChild` returns the new child, so the second sticker lies inside the first: one child of
    // the root, but two descendants. Its text, a lone space, must survive parsing.
    root.AddChild("Sticker", "1 < 2").AddChild("Sticker", " ");
    EXPECT_EQ(XmlElement::Parse(root.ToString()), root);
    EXPECT_EQ(root.Children("Sticker").size(), 1u);
    EXPECT_EQ(root.Descendants("Sticker").size(), 2u);
    EXPECT_THAT([] { XmlElement::Parse("<a>\n<b></a>"); },
                testing::ThrowsMessage<XmlError>(testing::HasSubstr("line 2")));
}

} // namespace
} // namespace plumette
