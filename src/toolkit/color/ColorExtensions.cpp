/*
 * Shades colours by moving their HSL lightness or saturation toward 1 or 0, and turns colours into
 * text and back. The Color32 shades are worked out in floats and, like ToHex, end in ToColor32, so
 * they share its clamping and truncation.
 */
#include "toolkit/color/ColorExtensions.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "toolkit/color/HSLColor.h"

#include <stdexcept>

namespace plumette {

Color32 ToColor32(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Lighten(Color color, float amount) {
    HSLColor hsl = color;
    // A lightness of 0.4 and an amount of 0.25 give 0.4 + 0.6 * 0.25 = 0.55; an amount of -0.25
    // gives 0.25.
    hsl.SetL(LerpUnclamped(hsl.l(), 1.0f, amount));
    return hsl;
}

Color Darken(Color color, float amount) {
    HSLColor hsl = color;
    hsl.SetL(LerpUnclamped(hsl.l(), 0.0f, amount));
    return hsl;
}

Color32 Lighten(Color32 color, float amount) {
    return ToColor32(Lighten(color.ToColor(), amount));
}

Color32 Darken(Color32 color, float amount) {
    return ToColor32(Darken(color.ToColor(), amount));
}

Color Saturate(Color color, float amount) {
    HSLColor hsl = color;
    hsl.SetS(LerpUnclamped(hsl.s(), 1.0f, amount));
    return hsl;
}

Color Desaturate(Color color, float amount) {
    HSLColor hsl = color;
    hsl.SetS(LerpUnclamped(hsl.s(), 0.0f, amount));
    return hsl;
}

Color ToLuminosity(Color color) {
    // The weights add up to 0.99, so white becomes a grey of 0.99.
    const float grey = 0.21f * color.r + 0.71f * color.g + 0.07f * color.b;
    return {grey, grey, grey, color.a};
}

Color ColorExtensions::Parse(std::string_view colorString) {
    // Without a bracket, find gives npos, and npos + 1 wraps to 0, so the text is kept from its
    // start.
    const std::string_view rest = colorString.substr(colorString.find('(') + 1);
    const auto pieces = Split(rest.substr(0, rest.size() - 1), ",");
    std::vector<float> channels;
    for (const std::string& piece : pieces) {
        if (const auto channel = ParseFloat(piece, NumberStyle::Any))
            channels.push_back(*channel);
    }
    // Both counts matter: "1,x,0,0,1" has four readable numbers but five pieces, and is refused.
    if (pieces.size() == 4 && channels.size() == 4)
        return {channels[0], channels[1], channels[2], channels[3]};
    Log::Warning("Invalid color from parsing: {} returning white instead.", colorString);
    return Color::White();
}

Color ColorExtensions::FromHex(std::string_view hex, float alpha) {
    if (hex.size() != 6) {
        Log::Error("ColorExtensions FromHex: string passed in is not 6 characters long!");
        return Color::Clear();
    }
    // Each pair is a number of its own, which may have blanks around it.
    const auto channel = [hex](std::size_t pair) {
        const auto value = ParseDigits(Trim(hex.substr(2 * pair, 2)), 16);
        if (!value)
            throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal colour", hex));
        return static_cast<float>(*value) / 255;
    };
    return {channel(0), channel(1), channel(2), alpha};
}

// Alpha is left out, so FromHex needs it given separately.
std::string ColorExtensions::ToHex(Color color) {
    const Color32 bytes = ToColor32(color);
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

} // namespace plumette
