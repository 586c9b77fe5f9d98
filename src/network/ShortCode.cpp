#include "network/ShortCode.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <cstdio>

namespace brinefall {
namespace {

// Each part is preceded by its length, so no two different sets of parts hash alike.
void AddPart(EVP_MD_CTX* context, std::string_view part) {
  const std::uint64_t size = part.size();
  std::array<unsigned char, 8> length{};
  for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(size >> (56 - 8 * i));
  EVP_DigestUpdate(context, length.data(), length.size());
  EVP_DigestUpdate(context, part.data(), part.size());
}

}  // namespace

std::string ShortCode(std::string_view hostCertificate, std::string_view joinerCertificate,
                      std::string_view hostNonce, std::string_view joinerNonce) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int digestSize = 0;
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
  AddPart(context, "Brinefall Sea short code 1");
  for (const std::string_view part : {hostCertificate, joinerCertificate, hostNonce, joinerNonce})
    AddPart(context, part);
  EVP_DigestFinal_ex(context, digest.data(), &digestSize);
  EVP_MD_CTX_free(context);
  // 64 bits taken modulo a million: the bias is below one in ten million million.
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = (value << 8) | digest[i];
  const auto number = static_cast<unsigned>(value % 1000000);
  char text[8];
  std::snprintf(text, sizeof text, "%03u %03u", number / 1000, number % 1000);
  return text;
}

}  // namespace brinefall
