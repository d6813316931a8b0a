// Build-time font generator: turns the console fonts' 8 x 14 PSF glyphs into the program's
// code page 437 font table, a C++ source defining Font8x14.
//
//   korvel-fontgen BASE.psf.gz PATCH.psf.gz OUTPUT.cpp
//
// BASE is the EGA face for code page 865; the three code points where 865 differs from 437
// (9B cent, 9D yen, AF right guillemet) take their glyphs from PATCH, a code page 850 face.
// Debian's 8 x 14 faces are PSF version 1 files of 256 glyphs without a Unicode table, so the
// patch glyphs are taken from code page 850's fixed positions.
#include <zlib.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int GlyphHeight = 14;
using Glyphs = std::vector<std::array<unsigned char, GlyphHeight>>;

bool ReadGzip(const std::string& path, std::vector<unsigned char>& bytes) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  unsigned char buffer[4096];
  int got;
  while ((got = gzread(file, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
  const bool ok = got == 0;
  gzclose(file);
  return ok;
}

// PSF version 1 (magic 36 04, mode, height) or version 2 (magic 72 B5 4A 86 and a header of
// little-endian words); only 8-pixel-wide, 14-row glyphs are accepted.
bool ReadPsf(const std::string& path, Glyphs& glyphs) {
  std::vector<unsigned char> bytes;
  if (!ReadGzip(path, bytes)) {
    std::fprintf(stderr, "fontgen: cannot read %s\n", path.c_str());
    return false;
  }
  std::size_t offset = 0, count = 0, bytesPerGlyph = 0, width = 8, height = 0;
  if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) {
    count = (bytes[2] & 0x01) ? 512 : 256;
    height = bytes[3];
    bytesPerGlyph = height;
    offset = 4;
  } else if (bytes.size() >= 32 && bytes[0] == 0x72 && bytes[1] == 0xB5 && bytes[2] == 0x4A &&
             bytes[3] == 0x86) {
    auto word = [&](int index) {
      const unsigned char* p = &bytes[4 * index];
      return static_cast<std::size_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<unsigned>(p[3]) << 24);
    };
    offset = word(2);
    count = word(4);
    bytesPerGlyph = word(5);
    height = word(6);
    width = word(7);
  } else {
    std::fprintf(stderr, "fontgen: %s is not a PSF font\n", path.c_str());
    return false;
  }
  if (width != 8 || height != GlyphHeight || bytesPerGlyph != GlyphHeight || count < 256 ||
      bytes.size() < offset + 256 * bytesPerGlyph) {
    std::fprintf(stderr, "fontgen: %s is not an 8 x 14 font of 256 glyphs\n", path.c_str());
    return false;
  }
  glyphs.resize(256);
  for (std::size_t code = 0; code < 256; ++code) {
    for (int row = 0; row < GlyphHeight; ++row)
      glyphs[code][row] = bytes[offset + code * bytesPerGlyph + row];
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: korvel-fontgen BASE.psf.gz PATCH.psf.gz OUTPUT.cpp\n");
    return 2;
  }
  Glyphs base, patch;
  if (!ReadPsf(argv[1], base) || !ReadPsf(argv[2], patch)) return 1;

  // Code page 850 keeps cent, yen and the right guillemet at BD, BE and AF.
  const std::array<std::array<int, 2>, 3> replaced = {{{0x9B, 0xBD}, {0x9D, 0xBE}, {0xAF, 0xAF}}};
  for (const auto& [target, source] : replaced) base[target] = patch[source];

  std::ofstream out(argv[3], std::ios::binary);
  out << "// Generated at build time from the console fonts; do not edit.\n"
         "#include \"platform/font.h\"\n\n"
         "const std::uint8_t Font8x14[256][14] = {\n";
  char hex[8];
  for (int code = 0; code < 256; ++code) {
    out << "    {";
    for (int row = 0; row < GlyphHeight; ++row) {
      std::snprintf(hex, sizeof hex, "0x%02X", base[code][row]);
      out << hex << (row + 1 < GlyphHeight ? ", " : "");
    }
    std::snprintf(hex, sizeof hex, "%02X", code);
    out << "},  // " << hex << "\n";
  }
  out << "};\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
