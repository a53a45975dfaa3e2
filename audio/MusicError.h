#pragma once
// The error a music call raises; the caller shows what() in the standard error box.

#include <stdexcept>
#include <string>

namespace tavrix::audio {

class TMusicError : public std::runtime_error {
public:
    explicit TMusicError(const std::string& text) : std::runtime_error(text) {}
};

// The text of Play and Stop on a player that has nothing open.
inline constexpr const char* NoDeviceOpenText = "No MCI device open";

}  // namespace tavrix::audio
