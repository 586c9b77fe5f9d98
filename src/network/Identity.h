#pragma once
// This copy's identity on the network: a private key and a self-signed certificate, made on first use
// and kept in the player's folder as `network-identity.pem`, readable by the player alone. Nobody signs
// it: the players bind it to the game themselves by comparing the short code that both screens show
// (ShortCode.h), so a certificate authority has nothing to add. A damaged file is set aside like the
// other records and a new identity is made.

#include <filesystem>
#include <optional>
#include <string>

#include "core/Desktop.h"
#include "core/Wording.h"

namespace brinefall {

inline constexpr const char* kIdentityName = "network-identity.pem";

struct NetworkIdentity {
  std::string KeyPem;          // PKCS #8, unencrypted: the file's mode protects it
  std::string CertificatePem;  // X.509, self-signed with the key
};

// A new key (ECDSA on P-256) and its certificate, valid from a day ago for 20 years; nullopt if the
// library fails.
std::optional<NetworkIdentity> MakeNetworkIdentity();

// True when `identity` parses and its certificate belongs to its key.
bool IsValidIdentity(const NetworkIdentity& identity);

// The identity kept in `folder`, made and stored first if there is none (or a damaged one, which is set
// aside with a box). nullopt after an error box: the file could not be read or written.
std::optional<NetworkIdentity> LoadOrMakeIdentity(const std::filesystem::path& folder, MessageBoxes& boxes,
                                                  const Translator& words);

}  // namespace brinefall
