#pragma once
// The twelve country flags, 130 x 65 natural pixels, rendered from Debian's ISO flag artwork.

#include <QImage>
#include <QString>

namespace brinefall::artgen {

inline constexpr int kCountries = 12;

// ISO codes in the country order of the game (Australia .. United States).
inline constexpr const char* kCountryCodes[kCountries] = {"au", "gb", "ca", "cn", "cu", "sv",
                                                          "fr", "de", "gt", "iq", "jp", "us"};

// Renders flag `index` from `<flagFolder>/<code>.svg`; throws std::runtime_error when it cannot.
QImage Flag(int index, const QString& flagFolder, int scale);

}  // namespace brinefall::artgen
