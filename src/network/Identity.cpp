/*
 * Keeps a private key and its certificate as PEM text and converts between that text, the lines of
 * a record file and OpenSSL's objects. LoadOrMakeIdentity drives the rest: it reads the lines,
 * FromLines splits them into the two PEM strings and accepts them only if IsValidIdentity does,
 * and otherwise MakeNetworkIdentity builds a new pair that Lines flattens for writing. OpenSSL
 * objects are held in the unique_ptr aliases below, so the early returns free them.
 */
#include "network/Identity.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <memory>
#include <vector>

#include "core/Wording.h"
#include "players/RecordFile.h"

namespace brinefall {
namespace {

// The free function is a template argument, not a stored pointer, so the deleter has no state and
// unique_ptr can create it by itself.
template <auto Free>
struct Freer {
  template <typename T>
  void operator()(T* p) const {
    Free(p);
  }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509_free>>;
using Bio = std::unique_ptr<BIO, Freer<BIO_free>>;

// notBefore is set this far in the past, so a clock running up to a day behind still falls within
// the validity period.
constexpr long kDay = 24L * 60 * 60;
// Counted as years of 365 days: 20 * 365 is 7300 days, a few days short of 20 calendar years.
constexpr long kValidYears = 20;

// BIO_get_mem_data points into the BIO's own buffer, so the bytes are copied out before the BIO is
// freed.
std::string Drain(BIO* bio) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

// The BIO reads `text` in place without copying it, so the string must outlive the returned Bio.
Bio ReadOnly(const std::string& text) {
  return Bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

Key ParseKey(const std::string& pem) {
  const Bio bio = ReadOnly(pem);
  return Key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

Certificate ParseCertificate(const std::string& pem) {
  const Bio bio = ReadOnly(pem);
  return Certificate(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

// The file holds the key's block, then the certificate's, as PEM lines.
std::vector<std::string> Lines(const NetworkIdentity& identity) {
  std::vector<std::string> lines;
  for (const std::string* pem : {&identity.KeyPem, &identity.CertificatePem}) {
    std::size_t start = 0;
    while (start < pem->size()) {
      // The newline is dropped and a closing one adds no empty line: "a\nb\n" gives "a" and "b",
      // then start is 4, the size, and the loop ends.
      std::size_t end = pem->find('\n', start);
      if (end == std::string::npos) end = pem->size();
      lines.push_back(pem->substr(start, end - start));
      start = end + 1;
    }
  }
  return lines;
}

// Lines go to the key until the certificate's BEGIN line, which switches `into` before it is
// appended and so opens the certificate. Without such a line the certificate stays empty and the
// check below fails.
std::optional<NetworkIdentity> FromLines(const std::vector<std::string>& lines) {
  NetworkIdentity identity;
  std::string* into = &identity.KeyPem;
  for (const std::string& line : lines) {
    if (line.starts_with("-----BEGIN CERTIFICATE")) into = &identity.CertificatePem;
    *into += line + "\n";
  }
  if (!IsValidIdentity(identity)) return std::nullopt;
  return identity;
}

}  // namespace

std::optional<NetworkIdentity> MakeNetworkIdentity() {
  const Key key(EVP_EC_gen("P-256"));
  const Certificate certificate(X509_new());
  if (!key || !certificate) return std::nullopt;
  unsigned char serial[16];
  if (RAND_bytes(serial, sizeof serial) != 1) return std::nullopt;
  serial[0] &= 0x7F;  // a positive number
  const std::unique_ptr<BIGNUM, Freer<BN_free>> number(BN_bin2bn(serial, sizeof serial, nullptr));
  // This points into the certificate, which keeps ownership; it must not be freed here.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  const auto* commonName = reinterpret_cast<const unsigned char*>("Brinefall Sea player");
  // The chain stops at the first call that fails. Version 2 is how X.509 encodes v3. The subject
  // is filled in before it is copied as the issuer, and signing comes last because the signature
  // covers the fields set before it.
  const bool built =
      number && X509_set_version(certificate.get(), 2) == 1 &&
      BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate.get())) != nullptr &&
      X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay) != nullptr &&
      X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidYears * 365 * kDay) != nullptr &&
      X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, commonName, -1, -1, 0) == 1 &&
      X509_set_issuer_name(certificate.get(), name) == 1 &&
      X509_set_pubkey(certificate.get(), key.get()) == 1 &&
      X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0;
  if (!built) return std::nullopt;
  const Bio keyOut(BIO_new(BIO_s_mem()));
  const Bio certificateOut(BIO_new(BIO_s_mem()));
  if (!keyOut || !certificateOut ||
      PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
      PEM_write_bio_X509(certificateOut.get(), certificate.get()) != 1)
    return std::nullopt;
  return NetworkIdentity{Drain(keyOut.get()), Drain(certificateOut.get())};
}

bool IsValidIdentity(const NetworkIdentity& identity) {
  const Key key = ParseKey(identity.KeyPem);
  const Certificate certificate = ParseCertificate(identity.CertificatePem);
  // A null from either parse ends the test before OpenSSL is asked to compare the two.
  return key && certificate && X509_check_private_key(certificate.get(), key.get()) == 1;
}

std::optional<NetworkIdentity> LoadOrMakeIdentity(const std::filesystem::path& folder, MessageBoxes& boxes,
                                                  const Translator& words) {
  RecordFile file(folder, kIdentityName, boxes, words, RecordFile::OnDamage::SetAside,
                  RecordFile::Readers::OwnerOnly);
  // Held from the read to the write, so two copies sharing the folder end with one identity.
  const RecordFile::Hold hold(file);
  if (file.Exists()) {
    const auto lines = file.ReadLines();
    if (!lines) return std::nullopt;
    // An empty file is not refused; it is treated like a missing one and overwritten below.
    if (!lines->empty()) {
      if (auto identity = FromLines(*lines)) {
        // A file someone made readable to others is the player's alone again.
        struct stat info {};
        if (::stat((folder / kIdentityName).c_str(), &info) == 0 && (info.st_mode & 077) != 0 &&
            !file.WriteLines(Lines(*identity)))
          return std::nullopt;
        return identity;
      }
      // When the refusal succeeds, control falls out of the block and a new identity is made.
      if (!file.RefuseContent(words.Translate(
              BRINEFALL_TEXT("Network", "it holds no key and certificate that belong together"))))
        return std::nullopt;
    }
  }
  auto identity = MakeNetworkIdentity();
  if (!identity) {
    file.ReportError(
        "write", words.Translate(BRINEFALL_TEXT("Network", "the encryption library could not make a key")));
    return std::nullopt;
  }
  // Returned only once it is written, so the identity in use is the one stored for the next start.
  if (!file.WriteLines(Lines(*identity))) return std::nullopt;
  return identity;
}

}  // namespace brinefall
