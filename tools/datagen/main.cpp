// vantoric-datagen: builds the game's data pack from the declarative sources.
//
//   vantoric-datagen --src <repo>/data --out <build>/data [--repair]
//   vantoric-datagen --icons <folder>
//   vantoric-datagen --film-pictures <file>
//
// Writes Grafik/ (sheets from data/sheets/*.sheet, placing the groups of data/sheets/*.groups, and
// the genres' screenshot sheets from the genre table, and the window's icon Grafik/vantoric.png),
// text/ (from data/text/*.txt, with the genre names from the genre table), Sound/ (from data/sounds/sound_files.txt),
// avi/ with the logo film, save/ when missing, and the town's figures save/Personen.dat. Nothing else of an existing
// save/ is ever touched. Output is the same, byte for byte, on every run; files whose bytes are unchanged are not
// rewritten. The pack's manifest (datapack.manifest: each file with its size and checksum) is written last. With
// --repair the pack is first checked against its manifest and built again only when a file is missing or differs, or
// the manifest itself is. --icons writes the game's icon for the desktop at every size (vantoric-SIZE.png), which is no
// part of the pack; the pack holds it at the window's size only. --film-pictures writes the logo film's pictures as
// they stand (film.h), for the tests of the game's film reader.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app_icon.h"
#include "bmp.h"
#include "film.h"
#include "genre_pack.h"
#include "genres.h"
#include "layout.h"
#include "platform/backend.h"
#include "sounds.h"
#include "textsource.h"
#include "townfigures.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

const char kManifestName[] = "datapack.manifest";

uint64_t Checksum(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Every file of the pack as written: its path below the pack, its size and checksum.
struct ManifestEntry {
  std::string path;
  size_t size;
  uint64_t sum;
};
std::mutex g_manifestMutex;
std::vector<ManifestEntry> g_manifest;

// Writes the bytes unless the file already holds exactly them, and notes the file in the manifest.
void WriteIfChanged(const fs::path& out, const std::string& name, const std::string& bytes) {
  {
    std::lock_guard<std::mutex> g(g_manifestMutex);
    g_manifest.push_back({name, bytes.size(), Checksum(bytes)});
  }
  const fs::path p = out / name;
  fs::create_directories(p.parent_path());
  std::error_code ec;
  if (fs::exists(p, ec) && fs::file_size(p, ec) == bytes.size() && ReadFile(p) == bytes) return;
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + p.string());
}

std::vector<fs::path> FilesWithExtension(const fs::path& dir, const std::string& ext) {
  std::vector<fs::path> out;
  if (!fs::is_directory(dir)) return out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The game matches file names without regard to case, so two outputs that
// differ only in case would be the same file to it.
void Claim(std::map<std::string, std::string>& owners, const std::string& path, const std::string& by) {
  auto [it, fresh] = owners.emplace(Lower(path), by);
  if (!fresh) throw std::runtime_error(by + ": writes " + path + ", which " + it->second + " writes already");
}

// Runs work(i) for i below n on up to `most` threads; the first error is thrown again once all are
// done.
template <typename Work>
void OnThreads(size_t n, unsigned most, const Work& work) {
  std::atomic<size_t> next{0};
  std::mutex errMutex;
  std::string firstError;
  auto worker = [&] {
    for (size_t i; (i = next++) < n;) {
      try {
        work(i);
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> g(errMutex);
        if (firstError.empty()) firstError = e.what();
      }
    }
  };
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, most);
  std::vector<std::thread> running;
  for (unsigned t = 0; t < threads; ++t) running.emplace_back(worker);
  for (auto& t : running) t.join();
  if (!firstError.empty()) throw std::runtime_error(firstError);
}

// The text of every named line of the texts ("@name NAME" before it), by name, in UTF-8 as the
// sheets are written, without the filler spaces the pack's lines end with.
std::map<std::string, std::string> NamedLineTexts(const fs::path& src) {
  std::map<std::string, std::string> texts;
  for (const fs::path& p : FilesWithExtension(src / "text", ".txt")) {
    std::vector<textsource::NamedLine> names;
    const std::string compiled = textsource::Compile(ReadFile(p), "text/" + p.filename().string(),
                                                     GenreNameLines(p.filename().string()), &names);
    std::vector<std::string> lines;
    std::istringstream in(compiled);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (const textsource::NamedLine& n : names) {
      std::string line = n.number <= static_cast<int>(lines.size()) ? lines[n.number - 1] : std::string();
      while (!line.empty() && line.back() == ' ') line.pop_back();
      std::string utf8;
      for (const char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
          utf8 += ch;
        } else {
          utf8 += static_cast<char>(0xc0 | (c >> 6));
          utf8 += static_cast<char>(0x80 | (c & 0x3f));
        }
      }
      texts[n.name] = utf8;
    }
  }
  return texts;
}

// A label whose text is "@NAME" shows the named line of the texts (a name of the game's world is
// written only there): the text is put in its place, and a name no text gives stops the build.
void FillNamedTexts(std::vector<SheetLayout>& layouts, const std::map<std::string, std::string>& texts) {
  for (SheetLayout& l : layouts) {
    for (Element& e : l.elements) {
      if (!e.params.Has("text")) continue;
      const std::string text = e.params.Str("text");
      if (text.empty() || text[0] != '@') continue;
      const auto named = texts.find(text.substr(1));
      if (named == texts.end()) e.params.Fail("the text " + text + " names no line of the texts");
      e.params.Set("text", named->second);
    }
  }
}

void BuildSheets(const fs::path& src, const fs::path& out, std::map<std::string, std::string>& owners) {
  // The groups of elements every sheet can place, from all the groups files.
  GroupLibrary groups;
  for (const fs::path& p : FilesWithExtension(src / "sheets", ".groups"))
    ParseGroups(ReadFile(p), "sheets/" + p.filename().string(), groups);
  std::vector<SheetLayout> layouts;
  for (const fs::path& p : FilesWithExtension(src / "sheets", ".sheet"))
    layouts.push_back(ParseLayout(ReadFile(p), "sheets/" + p.filename().string(), groups));
  // The screenshot sheets come from the genre table.
  for (SheetLayout& l : GenreSheetLayouts()) layouts.push_back(std::move(l));
  FillNamedTexts(layouts, NamedLineTexts(src));
  for (const SheetLayout& l : layouts) Claim(owners, l.OutputPath(), l.source);
  // Sheets are independent of each other: paint them on a few threads.
  OnThreads(layouts.size(), 4, [&](size_t i) {
    const SheetLayout& l = layouts[i];
    Canvas c = PaintLayout(l);
    WriteIfChanged(out, l.OutputPath(), BmpBytes(Flatten(c, l.key, l.background)));
  });
}

void BuildTexts(const fs::path& src, const fs::path& out, std::map<std::string, std::string>& owners) {
  const std::map<std::string, std::string> texts = NamedLineTexts(src);
  for (const fs::path& p : FilesWithExtension(src / "text", ".txt")) {
    std::string name = "text/" + p.filename().string();
    Claim(owners, name, "text/" + p.filename().string());
    WriteIfChanged(out, name,
                   textsource::Compile(textsource::FillNamedLines(ReadFile(p), texts, name), name,
                                       GenreNameLines(p.filename().string())));
  }
}

// The sounds are independent of each other, the two pieces of music the longest: made on two
// threads of their own while the sheets are painted.
std::thread BuildSounds(const fs::path& src, const fs::path& out, std::map<std::string, std::string>& owners,
                        std::string& error) {
  fs::path bank = src / "sounds" / "sound_files.txt";
  std::vector<SoundEntry> entries = ParseSoundBank(ReadFile(bank), "sounds/sound_files.txt");
  for (const SoundEntry& e : entries) Claim(owners, e.OutputPath(), e.params.Where());
  return std::thread([entries = std::move(entries), out, &error] {
    try {
      OnThreads(entries.size(), 2, [&](size_t i) {
        std::vector<uint8_t> b = WavBytes(MakeSound(entries[i]));
        WriteIfChanged(out, entries[i].OutputPath(), std::string(b.begin(), b.end()));
      });
    } catch (const std::exception& e) {
      error = e.what();
    }
  });
}

int Usage() {
  std::cerr << "usage: vantoric-datagen --src <data dir> --out <pack dir> [--repair]\n"
               "       vantoric-datagen --src <data dir> --line-names <generated dir>\n"
               "       vantoric-datagen --icons <folder>\n"
               "       vantoric-datagen --film-pictures <file>\n";
  return 2;
}

// Writes the text unless the file already holds exactly it (so that what includes it is not built
// again for nothing).
void WriteHeaderIfChanged(const fs::path& header, const std::string& text) {
  std::error_code ec;
  if (fs::exists(header, ec) && ReadFile(header) == text) return;
  fs::create_directories(header.parent_path(), ec);
  std::ofstream o(header, std::ios::binary);
  o << text;
  if (!o) throw std::runtime_error("cannot write " + header.string());
}

// The letters: letter n is the ten lines of briefe.txt from line 11n - 10, its title first.
constexpr int kLetterLines = 11;
constexpr const char* kLetterSource = "briefe.txt";
constexpr const char* kLetterPrefix = "Letter";

// LetterCaughtInBackRoom -> caught_in_back_room: the file of a letter's header.
std::string LetterHeaderName(const std::string& name) {
  std::string file;
  for (size_t i = std::char_traits<char>::length(kLetterPrefix); i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (std::isupper(c) && !file.empty()) file += '_';
    file += static_cast<char>(std::tolower(c));
  }
  return file + ".h";
}

// The number of the last letter with a title in the compiled text file.
int LastLetter(const std::string& compiled) {
  int last = 0, line = 0;
  size_t pos = 0;
  while (pos < compiled.size()) {
    size_t end = compiled.find('\n', pos);
    if (end == std::string::npos) end = compiled.size();
    ++line;
    if (line % kLetterLines == 1 && compiled.find_first_not_of(' ', pos) < end)
      last = (line + kLetterLines - 1) / kLetterLines;
    pos = end + 1;
  }
  return last;
}

// The letters' headers, in letters/ beside the lines' headers: one for each letter the texts name
// ("@name LetterNAME" before its title), holding kLetterNAME, its number, so that a new letter
// builds again only the files that post it; and last_letter.h with kLastLetterId. A header of a
// name that went is removed, so that a file still posting it stops the build.
void WriteLetterNames(const fs::path& dir, const std::string& compiled,
                      const std::vector<textsource::NamedLine>& names) {
  const std::string intro =
      "// Made by vantoric-datagen from data/text/briefe.txt.\n#pragma once\n\n#include <cstdint>\n\n";
  std::set<std::string> written;
  for (const textsource::NamedLine& n : names) {
    if (n.name.rfind(kLetterPrefix, 0) != 0 || n.name.size() == std::char_traits<char>::length(kLetterPrefix))
      throw std::runtime_error(std::string("text/") + kLetterSource + ": the name " + n.name + " does not start with " +
                               kLetterPrefix + " and a letter's own name");
    if (n.number % kLetterLines != 1)
      throw std::runtime_error(std::string("text/") + kLetterSource + ": " + n.name + " names line " +
                               std::to_string(n.number) + ", which is not a letter's title");
    const std::string file = LetterHeaderName(n.name);
    written.insert(file);
    WriteHeaderIfChanged(dir / file, intro + "constexpr int32_t k" + n.name + " = " +
                                         std::to_string((n.number + kLetterLines - 1) / kLetterLines) + ";\n");
  }
  written.insert("last_letter.h");
  WriteHeaderIfChanged(dir / "last_letter.h",
                       intro + "// The letters are numbered from 1 to this.\nconstexpr int32_t kLastLetterId = " +
                           std::to_string(LastLetter(compiled)) + ";\n");
  for (const auto& e : fs::directory_iterator(dir)) {
    if (!written.count(e.path().filename().string())) fs::remove(e.path());
  }
}

// The headers of the lines the text sources name ("@name"), which the game's code reads by name:
// text_lines/STEM.h for each text file STEM.txt (every file has one, empty where it names no line)
// holds kLineNAME, the number of the line, so that a new line builds again only the files that
// read that text; the letters' names go into headers of their own (WriteLetterNames). Each is
// written only when it changes; a header of a text file that went is removed.
void WriteLineNames(const fs::path& src, const fs::path& dir) {
  fs::create_directories(dir / "text_lines");
  std::map<std::string, std::string> fileOf;
  std::set<std::string> written;
  for (const fs::path& p : FilesWithExtension(src / "text", ".txt")) {
    const std::string name = "text/" + p.filename().string();
    std::vector<textsource::NamedLine> names;
    const std::string compiled = textsource::Compile(ReadFile(p), name, GenreNameLines(p.filename().string()), &names);
    for (const textsource::NamedLine& n : names) {
      if (!fileOf.emplace(n.name, name).second)
        throw std::runtime_error(name + ": the name " + n.name + " is given in " + fileOf[n.name] + " too");
    }
    if (p.filename() == kLetterSource) {
      WriteLetterNames(dir / "letters", compiled, names);
      continue;
    }
    std::ostringstream text;
    text << "// Made by vantoric-datagen from data/" << name << ": the numbers of the lines it names.\n"
         << "#pragma once\n\n#include <cstdint>\n\n";
    for (const textsource::NamedLine& n : names)
      text << "constexpr int32_t kLine" << n.name << " = " << n.number << ";\n";
    // The genre names the generator writes itself from its genre table: genre g's name is the
    // line after this one.
    if (p.filename() == "sonstiges.txt")
      text << "constexpr int32_t kLineGenreNameBase = " << genres::SharedNameLine(1) - 1 << ";\n";
    const std::string header = p.stem().string() + ".h";
    written.insert(header);
    WriteHeaderIfChanged(dir / "text_lines" / header, text.str());
  }
  for (const auto& e : fs::directory_iterator(dir / "text_lines")) {
    if (!written.count(e.path().filename().string())) fs::remove(e.path());
  }
  // The one header of every file's lines that came before, so that a file still naming it stops.
  std::error_code ec;
  fs::remove(dir / "text_lines.h", ec);
}

std::string ManifestText() {
  std::vector<ManifestEntry> entries = g_manifest;
  std::sort(entries.begin(), entries.end(),
            [](const ManifestEntry& a, const ManifestEntry& b) { return a.path < b.path; });
  std::ostringstream text;
  text << "# The files of this data pack: size in bytes, FNV-1a checksum, path.\n";
  for (const ManifestEntry& e : entries)
    text << e.size << ' ' << std::hex << e.sum << std::dec << ' ' << e.path << '\n';
  return text.str();
}

// What is wrong with the pack against its manifest; empty when every file is as written.
std::string PackDamage(const fs::path& out) {
  std::ifstream manifest(out / kManifestName, std::ios::binary);
  if (!manifest) return "it has no manifest";
  std::string line;
  size_t files = 0;
  while (std::getline(manifest, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    size_t size = 0;
    uint64_t sum = 0;
    std::string path;
    if (!(in >> size >> std::hex >> sum >> std::dec) || !std::getline(in >> std::ws, path) || path.empty())
      return "its manifest is damaged";
    ++files;
    std::error_code ec;
    const fs::path p = out / path;
    if (!fs::is_regular_file(p, ec)) return path + " is missing";
    if (fs::file_size(p, ec) != size || Checksum(ReadFile(p)) != sum) return path + " differs from what was written";
  }
  return files == 0 ? "its manifest lists no file" : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string src, out, icons, lineNames, filmPictures;
  bool repair = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--icons" && i + 1 < argc)
      icons = argv[++i];
    else if (a == "--src" && i + 1 < argc)
      src = argv[++i];
    else if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (a == "--repair")
      repair = true;
    else if (a == "--line-names" && i + 1 < argc)
      lineNames = argv[++i];
    else if (a == "--film-pictures" && i + 1 < argc)
      filmPictures = argv[++i];
    else
      return Usage();
  }
  if (!icons.empty()) {
    if (!src.empty() || !out.empty() || repair) return Usage();
    std::string error;
    if (WriteAppIcons(icons, &error)) return 0;
    std::cerr << "vantoric-datagen: " << error << "\n";
    return 1;
  }
  if (!filmPictures.empty()) {
    if (!src.empty() || !out.empty() || repair || !icons.empty() || !lineNames.empty()) return Usage();
    std::ofstream file(filmPictures, std::ios::binary);
    file << LogoFilmPictureBytes();
    if (file.flush()) return 0;
    std::cerr << "vantoric-datagen: cannot write " << filmPictures << "\n";
    return 1;
  }
  if (!lineNames.empty()) {
    if (src.empty() || !out.empty() || repair) return Usage();
    try {
      WriteLineNames(src, lineNames);
      return 0;
    } catch (const std::exception& e) {
      std::cerr << "vantoric-datagen: " << e.what() << "\n";
      return 1;
    }
  }
  if (src.empty() || out.empty()) return Usage();
  try {
    if (!fs::is_directory(src)) throw std::runtime_error("no data directory " + src);
    if (repair) {
      const std::string damage = PackDamage(out);
      if (damage.empty()) return 0;
      std::cerr << "vantoric-datagen: the data pack in " << out << " is built again: " << damage << "\n";
    }
    std::map<std::string, std::string> owners;
    BuildTexts(src, out, owners);
    std::string soundError;
    std::thread sounds = BuildSounds(src, out, owners, soundError);
    try {
      BuildSheets(src, out, owners);
    } catch (...) {
      sounds.join();
      throw;
    }
    sounds.join();
    if (!soundError.empty()) throw std::runtime_error(soundError);
    Claim(owners, kWindowIconFile, "the window's icon");
    std::string icon;
    if (!AppIconPng(kWindowIconSize, &icon)) throw std::runtime_error("cannot encode the window's icon");
    WriteIfChanged(out, kWindowIconFile, icon);
    Claim(owners, "avi/orvelle.avi", "the logo film");
    WriteIfChanged(out, "avi/orvelle.avi", LogoFilmBytes());
    // save/ is the player's: created when missing, its saves left alone. The
    // town's figures live there too, but the game only reads them.
    fs::create_directories(fs::path(out) / "save");
    Claim(owners, "save/Personen.dat", "the town's figures");
    WriteIfChanged(out, "save/Personen.dat", TownFigureBytes());
    WriteIfChanged(out, kManifestName, ManifestText());
  } catch (const std::exception& e) {
    std::cerr << "vantoric-datagen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
