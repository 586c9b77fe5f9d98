#pragma once
// The short code both players read to each other before the fleets are placed. It is drawn from both
// copies' certificates and from both sides' random numbers of this session, so a machine that sits in
// between and speaks TLS to each side with a certificate of its own gives each side a different code.

#include <string>
#include <string_view>

namespace brinefall {

// Six digits in two groups ("407 918"). The host's certificate (DER) and number come first, the joining
// copy's second, so both sides compute the same code.
std::string ShortCode(std::string_view hostCertificate, std::string_view joinerCertificate,
                      std::string_view hostNonce, std::string_view joinerNonce);

}  // namespace brinefall
