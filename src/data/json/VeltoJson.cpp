/*
 * Turns JSON text into a Value tree and back. jsonDecode lets a Reader consume the text from the
 * front by recursive descent, then records the outcome in a thread-local error. The queries about
 * the latest decode read that record, so ask them before the same thread decodes again; the array,
 * table and validity helpers replace it too. jsonEncode builds a Writer for each call, which
 * appends to one string and gives up at the first value it cannot write.
 */
#include "data/json/VeltoJson.h"

#include "base/Format.h"
#include "base/Text.h"
#include "platform/device/DeviceInfo.h"

#include <fmt/format.h>

#include <set>

namespace plumette::VeltoJson {
namespace {

/// The letters that may follow a backslash, and what each stands for.
constexpr std::string_view kEscapeLetters = "\"\\bfnrt/";
// Paired with kEscapeLetters by position, so both must change together: 'n' is at index 4 there
// and the newline at index 4 here.
constexpr std::string_view kEscapedCharacters = "\"\\\b\f\n\r\t/";
constexpr std::size_t kIndentWidth = 4;

struct DecodeError {
    // Negative means success; a failure at the very start, as with an empty text, has index 0.
    int index = -1;
    std::string snippet;
};
thread_local DecodeError t_LastError;

// Keeps a view of the unread rest, so the text must outlive the reader. The place of a failure is
// the full length minus what remains.
class Reader {
public:
    explicit Reader(std::string_view text) : m_Rest(text) {}

    std::size_t Remaining() const { return m_Rest.size(); }

    // Expects a null value, because the literal null leaves it untouched. A container is stored
    // first and filled in place, so a failure leaves a partial tree, which jsonDecode discards.
    bool Read(Value& value, int depth = 0) {
        // The outermost value has depth 0, so items of the 128th nested container have depth 128.
        // A 129th container still passes if it is empty, since its items would be the first to
        // reach 129.
        if (depth > kMaxDepth)
            return false;
        if (Take("{"))
            return ReadMembers((value = ValueTable()).As<ValueTable>(), depth + 1);
        if (Take("["))
            return ReadElements((value = ValueList()).As<ValueList>(), depth + 1);
        if (Take("\""))
            return ReadText((value = "").As<std::string>());
        if (Take("true"))
            value = true;
        else if (Take("false"))
            value = false;
        else if (!Take("null"))
            return ReadNumber(value);
        return true;
    }

private:
    // Blanks are consumed even when the token does not match. ReadNumber relies on this, as it
    // looks at the first character without trimming.
    bool Take(std::string_view token) {
        m_Rest = TrimStart(m_Rest, " \t\n\r");
        if (!m_Rest.starts_with(token))
            return false;
        m_Rest.remove_prefix(token.size());
        return true;
    }

    char TakeCharacter() {
        const char c = m_Rest.front();
        m_Rest.remove_prefix(1);
        return c;
    }

    bool ReadMembers(ValueTable& table, int depth) {
        // Commas are skipped wherever a member could start, so {,"a":1 "b":2} holds two members.
        // At the end of the text no token matches, and the loop ends in failure.
        while (!Take("}")) {
            if (Take(","))
                continue;
            std::string name;
            Value member;
            if (!Take("\"") || !ReadText(name) || !Take(":") || !Read(member, depth))
                return false;
            // A repeated name overwrites the earlier member, so the last one wins.
            table[name] = std::move(member);
        }
        return true;
    }

    bool ReadElements(ValueList& list, int depth) {
        while (!Take("]")) {
            if (!Take(",") && !Read(list.emplace_back(), depth))
                return false;
        }
        return true;
    }

    bool ReadText(std::string& text) {
        // A run of \u escapes is converted as a whole, so that surrogate pairs find each other.
        std::u16string units;
        while (!m_Rest.empty()) {
            if (m_Rest.starts_with("\\u")) {
                m_Rest.remove_prefix(2);
                const auto unit = m_Rest.size() >= 4 ? ParseDigits(m_Rest.substr(0, 4), 16) : std::nullopt;
                if (!unit)
                    return false;
                units += static_cast<char16_t>(*unit);
                m_Rest.remove_prefix(4);
                continue;
            }
            if (!units.empty())
                text += ToUtf8(std::exchange(units, {}));
            const char c = TakeCharacter();
            if (c == '"')
                return true;
            if (c != '\\')
                text += c;
            else if (!m_Rest.empty())
                ReadEscape(text);
        }
        return false;
    }

    /// An unknown escape is dropped, with every byte of its character.
    void ReadEscape(std::string& text) {
        if (const std::size_t known = kEscapeLetters.find(TakeCharacter()); known != kEscapeLetters.npos)
            text += kEscapedCharacters[known];
        // Bytes of the form 10xxxxxx continue a UTF-8 character: for é the lead byte was taken
        // above and the second goes here.
        while (!m_Rest.empty() && (m_Rest.front() & 0xC0) == 0x80)
            m_Rest.remove_prefix(1);
    }

    bool ReadNumber(Value& value) {
        if (m_Rest.empty() || !(m_Rest.front() == '-' || IsDigit(m_Rest.front())))
            return false;
        // From 1.5e3] this takes 1.5e3 and leaves the bracket. The run is removed before it is
        // parsed, so a parse failure is reported behind it.
        const std::string_view run = m_Rest.substr(0, m_Rest.find_first_not_of("0123456789+-.eE"));
        m_Rest.remove_prefix(run.size());
        value = ParseDouble(run, NumberStyle::Any);
        return !value.IsNull();
    }

    std::string_view m_Rest;
};

class Writer {
public:
    /// Sorted keys follow the device's language.
    Writer(bool indented, bool sorted)
        : m_Indented(indented),
          m_Order(sorted ? std::optional(CultureOrder(DeviceInfo::Facts().locale)) : std::nullopt) {}

    std::string TakeOutput() { return std::move(m_Output); }

    bool Write(const Value& value) {
        if (value.IsNull())
            m_Output += "null";
        else if (const auto* flag = value.TryGet<bool>())
            m_Output += *flag ? "true" : "false";
        else if (value.IsNumber())
            m_Output += FormatRoundTrip(*value.ToDouble());
        else if (const auto* text = value.TryGet<std::string>())
            WriteText(*text);
        else if (const auto* list = value.TryGet<ValueList>())
            return WriteArray(*list);
        else if (const auto* table = value.TryGet<ValueTable>())
            return WriteObject(*table);
        else
            return WritePayload(value);
        return true;
    }

private:
    bool WritePayload(const Value& value) {
        if (const auto* character = value.TryGet<char>())
            return Write(std::string(1, *character));
        if (const auto* texts = value.TryGet<std::vector<std::string>>())
            return WriteArray(*texts);
        if (const auto* texts = value.TryGet<std::set<std::string>>())
            return WriteArray(*texts);
        if (const auto* texts = value.TryGet<OrderedMap<std::string, std::string>>())
            return WriteObject(*texts);
        if (const auto* pairs = value.TryGet<std::vector<std::pair<std::string, Value>>>())
            return WriteObject(*pairs);
        if (const auto* shared = value.TryGet<std::shared_ptr<ValueTable>>())
            return *shared ? WriteObject(**shared) : Write(nullptr);
        return false;
    }

    template <class Elements>
    bool WriteArray(const Elements& elements) {
        return WriteContainer("[]", elements, [this](const Value& element) { return Write(element); });
    }

    template <class Members>
    bool WriteObject(const Members& members) {
        // Sorting pointers leaves the caller's container untouched and copies no member. The
        // stable sort keeps names that compare equal in their given order.
        std::vector<const typename Members::value_type*> order;
        for (const auto& member : members)
            order.push_back(&member);
        if (m_Order)
            std::ranges::stable_sort(order, *m_Order, &Members::value_type::first);
        return WriteContainer("{}", order, [this](const auto* member) {
            WriteText(member->first);
            m_Output += m_Indented ? ": " : ":";
            return Write(member->second);
        });
    }

    bool WriteContainer(std::string_view brackets, const auto& items, auto writeItem) {
        m_Output += brackets.front();
        // The depth rises before the first break and falls before the last, so items stand four
        // spaces further in than their brackets.
        ++m_Depth;
        BreakLine("");
        for (bool first = true; const auto& item : items) {
            if (!std::exchange(first, false)) {
                m_Output += ',';
                BreakLine(" ");
            }
            // Tested per item, so the writer, like the reader, lets an empty 129th container
            // through.
            if (m_Depth > kMaxDepth || !writeItem(item))
                return false;
        }
        --m_Depth;
        BreakLine("");
        m_Output += brackets.back();
        return true;
    }

    void BreakLine(std::string_view whenCompact) {
        if (m_Indented)
            m_Output.append("\n").append(m_Depth * kIndentWidth, ' ');
        else
            m_Output += whenCompact;
    }

    void WriteText(std::string_view text) {
        m_Output += '"';
        for (const char16_t unit : ToUtf16(text)) {
            const char c = static_cast<char>(unit);
            // The range test is needed because the cast keeps just the low byte: U+0122 would
            // otherwise pass for a quote, 0x22. A slash is in the table for reading but is written
            // plain.
            const std::size_t escape = unit < 128 && c != '/' ? kEscapedCharacters.find(c) : text.npos;
            if (escape != text.npos)
                m_Output += {'\\', kEscapeLetters[escape]};
            else if (unit >= ' ' && unit <= '~')
                m_Output += c;
            else
                m_Output += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        }
        m_Output += '"';
    }

    bool m_Indented;
    std::optional<CultureOrder> m_Order;
    int m_Depth = 0;
    std::string m_Output;
};

// Measures the text before the byte in UTF-16, so é counts once though it has two bytes. The
// snippet runs from 5 units before to 15 after: index 8 gives units 3 to 23, index 2 gives 0 to
// 17, less where the text ends sooner.
DecodeError ErrorAt(std::string_view text, std::size_t byte) {
    constexpr std::size_t kBefore = 5, kAfter = 15;
    const std::size_t index = ToUtf16(text.substr(0, byte)).size();
    const std::size_t first = index - std::min(index, kBefore);
    return {static_cast<int>(index), ToUtf8(ToUtf16(text).substr(first, index + kAfter + 1 - first))};
}

} // namespace

Value jsonDecode(std::string_view text) {
    Reader reader(text);
    Value value;
    if (reader.Read(value)) {
        t_LastError = {};
        return value;
    }
    t_LastError = ErrorAt(text, text.size() - reader.Remaining());
    return nullptr;
}

std::optional<std::string> jsonEncode(const Value& value, bool humanReadable, bool sortKeysAlphabetically) {
    Writer writer(humanReadable, sortKeysAlphabetically);
    return writer.Write(value) ? std::optional(writer.TakeOutput()) : std::nullopt;
}

bool lastDecodeSuccessful() {
    return t_LastError.index < 0;
}

int getLastErrorIndex() {
    return t_LastError.index;
}

std::string getLastErrorSnippet() {
    return t_LastError.snippet;
}

bool isValidJson(std::string_view text) {
    jsonDecode(text);
    return lastDecodeSuccessful();
}

std::string toJson(const ValueTable& table, bool sortKeysAlphabetically) {
    return jsonEncode(table, false, sortKeysAlphabetically).value_or("");
}

std::string toJson(const OrderedMap<std::string, std::string>& table) {
    return jsonEncode(Value::Of(table)).value();
}

// Also nothing when the text decodes to another kind of value; lastDecodeSuccessful is true in
// that case.
std::optional<ValueList> arrayListFromJson(std::string_view text) {
    Value value = jsonDecode(text);
    return value.Is<ValueList>() ? std::optional(std::move(value.As<ValueList>())) : std::nullopt;
}

ValueTable hashtableFromJson(std::string_view text) {
    Value value = jsonDecode(text);
    return value.Is<ValueTable>() ? std::move(value.As<ValueTable>()) : ValueTable();
}

} // namespace plumette::VeltoJson
