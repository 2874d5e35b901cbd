// No datagram from the time server crashes its reader, and every time it reads lies in the 136 years that
// the protocol's timestamps can name, from 1968 to 2104.
// Sources: data/time/NtpDatagram.cpp base/DateTime.cpp base/Format.cpp base/Text.cpp base/Value.cpp

#include "data/time/NtpDatagram.h"

#include <cstdlib>

using namespace plumette;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const auto answer = NtpDatagram::FromBytes({data, size});
    if (!answer)
        return 0;
    answer->RootDelay();
    answer->RootDispersion();
    for (const auto& time :
         {answer->ReferenceTime(), answer->OriginTime(), answer->ReceiveTime(), answer->TransmitTime()}) {
        if (time && (*time < DateTime(1968, 1, 20) || *time > DateTime(2104, 2, 27)))
            std::abort();
    }
    return 0;
}
