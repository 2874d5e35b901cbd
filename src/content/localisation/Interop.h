#pragma once

#include "content/localisation/locales/Locale.h"

namespace plumette {

/// What the device knows of locales.
class IInterop {
public:
    virtual ~IInterop() = default;
    virtual std::optional<Locale> CurrentLocale() const = 0;
    virtual std::optional<std::string> FormatCurrency(const Locale& locale, double value) const = 0;
};

/// Asks the locale plugin. A call that fails gives nothing.
class AndroidInterop : public IInterop {
public:
    std::optional<Locale> CurrentLocale() const override;
    std::optional<std::string> FormatCurrency(const Locale& locale, double value) const override;
};

} // namespace plumette
