// kadris-file-types: the desktop's file types, made from the table of formats at build time
// so that the MIME package, the desktop entry and the thumbnailer entry never disagree with
// what the viewer opens.
//   kadris-file-types mime-package OUTPUT        the shared-mime-info XML
//   kadris-file-types fill TEMPLATE OUTPUT       TEMPLATE with @MIME_TYPES@ replaced by
//                                                "type;type;...;", and a line holding only
//                                                @MEDIA_TYPES@ by an AppStream
//                                                <mediatype> line for each type
//   kadris-file-types kio-plugin OUTPUT          the KDE preview plugin's metadata (JSON)
//   kadris-file-types extensions                 every extension of the table, one a line
//                                                (".SCR"), for scripts that try them all

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "file_size_signal.h"
#include "file_writer.h"
#include "formats.h"

namespace {

struct Description {
  std::string_view English;
  std::string_view Russian;
};

// What a file manager says a file of each family is.
Description DescriptionOf(kadris::DecoderId decoder) {
  using kadris::DecoderId;
  switch (decoder) {
    case DecoderId::Scr:
      return {"ZX Spectrum screen", "Экран ZX Spectrum"};
    case DecoderId::Attribute:
      return {"ZX Spectrum attribute picture", "Атрибутная картинка ZX Spectrum"};
    case DecoderId::MulticolorMlt:
    case DecoderId::MulticolorIfl:
    case DecoderId::MulticolorMc:
    case DecoderId::MulticolorPair:
      return {"ZX Spectrum multicolour picture", "Мультиколорная картинка ZX Spectrum"};
    case DecoderId::Gigascreen:
      return {"ZX Spectrum gigascreen picture", "Гигаскрин-картинка ZX Spectrum"};
    case DecoderId::Multiblock:
      return {"ZX Spectrum multi-block gigascreen picture", "Многоблочная гигаскрин-картинка ZX Spectrum"};
    case DecoderId::Mgs:
      return {"ZX Spectrum gigascreen picture with line colours",
              "Гигаскрин-картинка ZX Spectrum с цветами по строкам"};
    case DecoderId::Tricolor:
      return {"ZX Spectrum tricolour picture", "Трёхцветная картинка ZX Spectrum"};
    case DecoderId::SixteenColor:
      return {"ZX Spectrum sixteen-colour picture", "Шестнадцатицветная картинка ZX Spectrum"};
    case DecoderId::HiResGigascreen:
      return {"ZX Spectrum high-resolution gigascreen picture",
              "Гигаскрин-картинка ZX Spectrum высокого разрешения"};
    case DecoderId::Tap:
      return {"ZX Spectrum tape", "Лента ZX Spectrum"};
    case DecoderId::Tzx:
      return {"ZX Spectrum TZX tape", "Лента ZX Spectrum TZX"};
    case DecoderId::Pzx:
      return {"ZX Spectrum PZX tape", "Лента ZX Spectrum PZX"};
    case DecoderId::Sna:
      return {"ZX Spectrum SNA snapshot", "Снимок ZX Spectrum SNA"};
    case DecoderId::Z80:
      return {"ZX Spectrum Z80 snapshot", "Снимок ZX Spectrum Z80"};
    case DecoderId::Szx:
      return {"ZX Spectrum SZX snapshot", "Снимок ZX Spectrum SZX"};
    case DecoderId::Trd:
      return {"TR-DOS disk image", "Образ диска TR-DOS"};
    case DecoderId::Scl:
      return {"TR-DOS SCL disk image", "Образ диска TR-DOS SCL"};
    case DecoderId::Hobeta:
      return {"TR-DOS Hobeta file", "Файл TR-DOS Hobeta"};
    case DecoderId::OtherHr:
    case DecoderId::Nothing:
      break;
  }
  return {};
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// Each file type once, in the table's order.
std::vector<std::string_view> MimeTypes() {
  std::vector<std::string_view> types;
  for (const kadris::ImageFormat& format : kadris::ImageFormats)
    if (!format.MimeType.empty() && std::find(types.begin(), types.end(), format.MimeType) == types.end())
      types.push_back(format.MimeType);
  return types;
}

bool MimePackage(std::string& xml) {
  xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const std::string_view type : MimeTypes()) {
    std::string globs;
    std::string magic;
    Description description;
    for (const kadris::ImageFormat& format : kadris::ImageFormats) {
      if (format.MimeType != type) continue;
      description = DescriptionOf(format.Decoder);
      // The signatures are plain ASCII, with no character XML would need escaped.
      if (!format.Magic.empty() && magic.empty())
        magic = "    <magic priority=\"50\">\n      <match type=\"string\" offset=\"0\" value=\"" +
                std::string(format.Magic) + "\"/>\n    </magic>\n";
      // Lower case and case-insensitive: FILE.SCR and file.scr alike.
      if (format.MimeGlob)
        globs += "    <glob pattern=\"*" + LowerAscii(format.Extension) + "\" case-sensitive=\"false\"/>\n";
    }
    if (description.English.empty()) {
      std::fprintf(stderr, "kadris-file-types: %.*s has no description\n", static_cast<int>(type.size()),
                   type.data());
      return false;
    }
    xml += "  <mime-type type=\"" + std::string(type) + "\">\n";
    xml += "    <comment>" + std::string(description.English) + "</comment>\n";
    xml += "    <comment xml:lang=\"ru\">" + std::string(description.Russian) + "</comment>\n";
    xml += "    <generic-icon name=\"image-x-generic\"/>\n";
    xml += globs;
    xml += magic;
    xml += "  </mime-type>\n";
  }
  xml += "</mime-info>\n";
  return true;
}

// What Dolphin lists the preview plugin as, under Configure > General > Previews.
constexpr Description PreviewPluginName = {"ZX Spectrum screens", "Экраны ZX Spectrum"};

// The metadata KIO reads to pick the plugin for a file type. The texts hold no character
// that JSON would need escaped.
std::string KioPluginMetadata() {
  std::string types;
  for (const std::string_view type : MimeTypes())
    types += (types.empty() ? "\"" : ", \"") + std::string(type) + "\"";
  return "{\n"
         "  \"CacheThumbnail\": true,\n"
         "  \"KPlugin\": {\n"
         "    \"MimeTypes\": [" +
         types +
         "],\n"
         "    \"Name\": \"" +
         std::string(PreviewPluginName.English) +
         "\",\n"
         "    \"Name[ru]\": \"" +
         std::string(PreviewPluginName.Russian) +
         "\"\n"
         "  }\n"
         "}\n";
}

bool Fill(const char* templatePath, std::string& text) {
  std::ifstream in(templatePath, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::string list;
  for (const std::string_view type : MimeTypes()) list += std::string(type) + ";";
  constexpr std::string_view placeholder = "@MIME_TYPES@";
  for (std::size_t at; (at = text.find(placeholder)) != std::string::npos;)
    text.replace(at, placeholder.size(), list);
  // Each <mediatype> on a line of its own, indented as the placeholder is.
  constexpr std::string_view mediaPlaceholder = "@MEDIA_TYPES@";
  for (std::size_t at; (at = text.find(mediaPlaceholder)) != std::string::npos;) {
    const std::size_t lineStart = text.rfind('\n', at) + 1;  // npos + 1 is 0: the first line
    const std::string indent = text.substr(lineStart, at - lineStart);
    std::string lines;
    for (const std::string_view type : MimeTypes())
      lines += (lines.empty() ? "" : "\n" + indent) + "<mediatype>" + std::string(type) + "</mediatype>";
    text.replace(at, mediaPlaceholder.size(), lines);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  kadris::LetWritesPastTheSizeLimitFail();
  const std::string_view command = argc > 1 ? argv[1] : "";
  std::string text;
  bool made = false;
  const char* output = nullptr;
  if (command == "mime-package" && argc == 3) {
    made = MimePackage(text);
    output = argv[2];
  } else if (command == "fill" && argc == 4) {
    made = Fill(argv[2], text);
    if (!made) std::fprintf(stderr, "kadris-file-types: cannot read %s\n", argv[2]);
    output = argv[3];
  } else if (command == "kio-plugin" && argc == 3) {
    text = KioPluginMetadata();
    made = true;
    output = argv[2];
  } else if (command == "extensions" && argc == 2) {
    for (const kadris::ImageFormat& format : kadris::ImageFormats)
      std::printf("%.*s\n", static_cast<int>(format.Extension.size()), format.Extension.data());
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  } else {
    std::fputs(
        "usage: kadris-file-types mime-package OUTPUT\n"
        "       kadris-file-types fill TEMPLATE OUTPUT\n"
        "       kadris-file-types kio-plugin OUTPUT\n"
        "       kadris-file-types extensions\n",
        stderr);
    return 2;
  }
  if (!made) return 1;
  if (const kadris::Status written = kadris::WriteFileWhole(output, text); !written.Ok()) {
    std::fprintf(stderr, "kadris-file-types: %s: %s\n", output, written.Reason().c_str());
    return 1;
  }
  return 0;
}
