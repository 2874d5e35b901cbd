#pragma once

#include <string>

namespace plumette {

/// How plugins answer: in the next frame, calls a listed method of the scene object of this name.
/// An empty name means that nobody wants the answer.
void SendPluginMessage(std::string objectName, std::string method, std::string text);

} // namespace plumette
