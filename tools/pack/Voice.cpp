#include "pack/Voice.h"

#include "pack/Files.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace plumette::pack {
namespace {

constexpr auto kModel =
    "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice";

/// A table of the model: some counts, then records of floats that each begin with a mean.
struct Table {
    std::string_view Name;
    size_t Counts;
    size_t RecordFloats;
};

/// The logarithm of the pitch, for each of the five states of every sound.
constexpr Table kPitch{"STREAM_PDF[LF0]:", 5, 7};
/// The variance of that over a sentence.
constexpr Table kPitchVariance{"GV_PDF[LF0]:", 1, 2};

void AdjustMeans(std::string& model, const Table& table, double factor, double offset) {
    constexpr std::string_view kDataMark = "[DATA]\n";
    const size_t entry = model.find(table.Name), mark = model.find(kDataMark);
    const size_t recordSize = table.RecordFloats * sizeof(float), countsSize = table.Counts * sizeof(int);
    size_t first = 0, last = 0;
    if (entry == model.npos || mark == model.npos ||
        std::sscanf(&model[entry + table.Name.size()], "%zu-%zu", &first, &last) != 2 ||
        mark + kDataMark.size() + last >= model.size() || (last + 1 - first - countsSize) % recordSize != 0)
        throw std::runtime_error(std::string(kModel) + " is not laid out as expected");

    char* const data = &model[mark + kDataMark.size()];
    for (size_t at = first + countsSize; at < last; at += recordSize) {
        float mean;
        std::memcpy(&mean, data + at, sizeof mean);
        mean = float(mean * factor + offset);
        std::memcpy(data + at, &mean, sizeof mean);
    }
}

} // namespace

std::string Voice::TunedModel() const {
    std::string model = ReadFile(kModel);
    AdjustMeans(model, kPitch, 1, Semitones / 12 * std::numbers::ln2);
    AdjustMeans(model, kPitchVariance, Liveliness * Liveliness, 0);
    return model;
}

} // namespace plumette::pack
