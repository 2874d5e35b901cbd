#pragma once

#include "base/Value.h"

/// The JSON of save files, configuration documents and server answers. Every number is read as a double.
/// The reader is forgiving: commas may be stray or missing, and text after the first value is ignored.
namespace plumette::VeltoJson {

/// Deeper nesting fails, so that no input can exhaust the stack.
inline constexpr int kMaxDepth = 128;

/// Null when the text does not decode; `lastDecodeSuccessful` tells that from the JSON value null.
Value jsonDecode(std::string_view text);

/// Pure ASCII, with ", " between members. Nothing when the tree holds a payload other than a char, a
/// shared table, a list of (text, value) pairs, or a vector, set or ordered map of texts.
std::optional<std::string> jsonEncode(const Value& value, bool humanReadable = false,
                                      bool sortKeysAlphabetically = false);

// About this thread's latest decode.
bool lastDecodeSuccessful();
/// Where reading stopped, in UTF-16 units; -1 after a success.
int getLastErrorIndex();
std::string getLastErrorSnippet();

bool isValidJson(std::string_view text);
/// Compact. Empty when the table cannot be written.
std::string toJson(const ValueTable& table, bool sortKeysAlphabetically = false);
std::string toJson(const OrderedMap<std::string, std::string>& table);
std::optional<ValueList> arrayListFromJson(std::string_view text);
/// Empty unless the text decodes to an object.
ValueTable hashtableFromJson(std::string_view text);

} // namespace plumette::VeltoJson
