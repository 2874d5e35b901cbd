// No text crashes the strict JSON reader of typed records (the album's records, the first-run steps, the
// challenges and the install referrer), and a record that it read is written so that it reads back the same.
// Sources: data/json/JsonConvert.cpp data/json/VeltoJson.cpp base/DateTime.cpp base/Encoding.cpp
// Sources: base/Format.cpp base/Text.cpp base/Value.cpp framework/extensions/Extensions.cpp

#include "data/json/JsonConvert.h"
#include "game/GameEnums.h"

#include <cstdlib>
#include <map>
#include <memory>

using namespace plumette;

namespace {

enum class Plain { Zero, One };

struct Inner {
    std::string m_Name;
    std::optional<int> m_Count;
    std::vector<float> m_Weights;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (m_Name, m_Count, m_Weights))

struct Stored {
    DateTime CreationDate;
    eExtremityType ExtremityType{};
    Plain Kind{};
    bool Done = false;
    int Index = 0;
    std::int64_t Big = 0;
    std::uint8_t Small = 0;
    double Share = 0;
    Vec2 Position{};
    Vec3 Scale{};
    Color Tint{};
    std::vector<std::uint8_t> Bytes;
    std::map<std::string, Inner> Named;
    std::vector<Inner> Listed;
    std::unique_ptr<Inner> Linked;
    Value Free;
};
BOOST_DESCRIBE_STRUCT(Stored, (),
                      (CreationDate, ExtremityType, Kind, Done, Index, Big, Small, Share, Position, Scale,
                       Tint, Bytes, Named, Listed, Linked, Free))

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Stored record;
    try {
        JsonConvert::FromValue(JsonConvert::Parse({data, size}), record);
        JsonConvert::FlattenJson({data, size});
    } catch (const JsonError&) {
        return 0;
    }
    const std::string written = JsonConvert::Serialize(record);
    Stored again;
    JsonConvert::FromValue(JsonConvert::Parse(written), again);
    if (JsonConvert::Serialize(again) != written)
        std::abort();
    return 0;
}
