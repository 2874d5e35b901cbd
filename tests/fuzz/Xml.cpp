// No text crashes the XML reader, which takes the flow graph, the saved sticker creations and the plugins'
// definition files, and what it reads is written so that it reads back the same.
// Sources: base/Xml.cpp

#include "base/Xml.h"

#include <cstdlib>

using namespace plumette;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const auto element = XmlElement::TryParse({data, size});
    if (!element)
        return 0;
    for (const bool indented : {false, true}) {
        const auto again = XmlElement::TryParse(element->ToString(indented));
        if (!again || (!indented && *again != *element))
            std::abort();
    }
    return 0;
}
