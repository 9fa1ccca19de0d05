// The film reader (platform/film.h) and the video window playing what it reads: the pack's logo
// film picture for picture as the generator painted it, the run-length code's escapes and edges,
// key pictures, and the films refused, each with its reason.
#include "platform/film.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/little_endian.h"
#include "platform/platform.h"
#include "tests/support/folders.h"
#include "tests/support/test_support.h"
#include "tools/datagen/avi_film.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

void Set16(std::string* bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 2; ++i) (*bytes)[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
void Set32(std::string* bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) (*bytes)[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
// Where the body of the first chunk named `id` starts.
size_t Body(const std::string& film, const char* id) { return film.find(id) + 8; }

uint16_t As565(uint32_t rgb) { return Rgb565(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The logo film's pictures as the generator paints them (vantoric-datagen --film-pictures).
struct PaintedFilm {
  int width = 0, height = 0, fps = 0, pictures = 0;
  std::array<uint32_t, 256> palette{};
  std::string indices;  // picture after picture, top row first

  const uint8_t* Picture(int n) const {
    return reinterpret_cast<const uint8_t*>(indices.data()) + static_cast<size_t>(n) * width * height;
  }
};

PaintedFilm Paint() {
  support::TempFolder dir{support::FilesOnly{}};
  const std::string file = dir.path() + "/pictures";
  const support::RunResult painted = support::RunProgram(VANTORIC_DATAGEN, {"--film-pictures", file});
  EXPECT_EQ(painted.exitCode, 0) << painted.errors;
  const std::string bytes = support::ReadFile(file);
  PaintedFilm film;
  if (bytes.size() < 16 + 1024) return film;
  film.width = static_cast<int>(ReadLe32(bytes, 0));
  film.height = static_cast<int>(ReadLe32(bytes, 4));
  film.fps = static_cast<int>(ReadLe32(bytes, 8));
  film.pictures = static_cast<int>(ReadLe32(bytes, 12));
  for (size_t i = 0; i < 256; ++i) film.palette[i] = ReadLe32(bytes, 16 + 4 * i);
  film.indices = bytes.substr(16 + 1024);
  EXPECT_EQ(film.indices.size(), static_cast<size_t>(film.width) * film.height * film.pictures);
  return film;
}

// Painted once for the tests that need it.
const PaintedFilm& PaintLogoFilm() {
  static const PaintedFilm film = Paint();
  return film;
}

const std::string& PackFilm() {
  static const std::string film = support::ReadFile(VANTORIC_DATA_DIR "/avi/orvelle.avi");
  return film;
}

// The time of picture n at `fps`, rounded to the nearest millisecond.
int64_t TimeAt(int n, int fps) { return (int64_t{n} * 2000 + fps) / (2 * fps); }

// The pack's film is the generator's pictures, each at its time: the same size, the same 256
// colours, every picture's every index, and each picture 1/fps of a second after the one before.
TEST(FilmReader, TakesThePacksLogoFilmPictureForPictureAsTheGeneratorPaintedIt) {
  const PaintedFilm& painted = PaintLogoFilm();
  ASSERT_GT(painted.pictures, 1);
  FilmFile film;
  const char* why = nullptr;
  ASSERT_TRUE(film.Take(Bytes(PackFilm()), &why)) << why;
  EXPECT_EQ(film.Width(), painted.width);
  EXPECT_EQ(film.Height(), painted.height);
  ASSERT_EQ(film.Pictures(), painted.pictures);
  EXPECT_EQ(film.Palette(), painted.palette);
  std::vector<uint8_t> indices;
  for (int n = 0; n < film.Pictures(); ++n) {
    SCOPED_TRACE("picture " + std::to_string(n));
    EXPECT_EQ(film.PictureTimeMs(n), TimeAt(n, painted.fps));
    EXPECT_TRUE(film.IsKey(n));
    film.DecodePicture(n, &indices);
    ASSERT_EQ(indices.size(), static_cast<size_t>(painted.width) * painted.height);
    EXPECT_EQ(0, std::memcmp(indices.data(), painted.Picture(n), indices.size()));
  }
}

// The run-length code of a 4 x 3 picture over one of 9s, shown top row first.
TEST(FilmReader, DecodesEveryEscapeAndLeavesOutWhatFallsOutsideThePicture) {
  const struct {
    const char* what;
    std::vector<uint8_t> code;
    std::vector<std::string> shows;
  } cases[] = {
      {"runs fill the rows from the bottom up", {2, 1, 2, 2, 0, 0, 4, 3, 0, 0, 1, 4, 0, 1}, {"4999", "3333", "1122"}},
      {"a run past the row's end is cut, not carried on", {0, 0, 6, 1, 0, 0, 1, 2, 0, 1}, {"2999", "1111", "9999"}},
      {"the picture's end leaves the rest", {1, 5, 0, 1, 4, 6}, {"9999", "9999", "5999"}},
      {"a move right and up", {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}, {"9999", "9992", "1999"}},
      {"indices as they stand, an odd count padded", {0, 3, 1, 2, 3, 0xEE, 1, 4, 0, 1}, {"9999", "9999", "1234"}},
      {"indices as they stand, an even count", {0, 4, 1, 2, 3, 4, 0, 0, 1, 5, 0, 1}, {"9999", "5999", "1234"}},
      {"indices past the row's end are cut", {0, 0, 0, 5, 1, 2, 3, 4, 5, 0, 0, 0, 1, 6}, {"6999", "1234", "9999"}},
      {"rows above the top are left out", {1, 1, 0, 0, 1, 2, 0, 0, 1, 3, 0, 0, 1, 4, 0, 1}, {"3999", "2999", "1999"}},
      {"a move up out of the picture ends it", {0, 2, 0, 5, 1, 1}, {"9999", "9999", "9999"}},
      {"a move right out of the row", {0, 2, 200, 0, 1, 1, 0, 0, 1, 2}, {"9999", "2999", "9999"}},
      {"indices cut short by the code's end", {1, 1, 0, 3, 7}, {"9999", "9999", "1799"}},
      {"a move cut short", {1, 1, 0, 2, 1}, {"9999", "9999", "1999"}},
      {"a lone last byte", {2, 3, 5}, {"9999", "9999", "3399"}},
      {"no code", {}, {"9999", "9999", "9999"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> indices(12, 9);
    DecodeRle8(c.code.data(), c.code.size(), 4, 3, indices.data());
    std::vector<std::string> shows;
    for (int y = 0; y < 3; ++y) {
      std::string row;
      for (int x = 0; x < 4; ++x) row += static_cast<char>('0' + indices[static_cast<size_t>(y * 4 + x)]);
      shows.push_back(row);
    }
    EXPECT_EQ(shows, c.shows);
  }
}

// A film of three 4 x 3 pictures at 15 a second, as the generator writes it.
std::string ThreePictureFilm() {
  const std::vector<uint32_t> palette{0x102030, 0x405060, 0x708090};
  std::vector<std::vector<uint8_t>> pictures;
  for (uint8_t n = 0; n < 3; ++n) {
    pictures.push_back({n, n, 0, 0, 1, 1, 2, 2, n, 2, 1, 0});
  }
  return Rle8AviBytes(4, 3, 15, palette, pictures);
}

// Every picture of a film as the reader decodes it, picture after picture.
std::vector<uint8_t> Decoded(const FilmFile& film) {
  std::vector<uint8_t> all, indices;
  for (int n = 0; n < film.Pictures(); ++n) {
    film.DecodePicture(n, &indices);
    all.insert(all.end(), indices.begin(), indices.end());
  }
  return all;
}

// The headers, the index and the chunks are checked against the file and each other: a film in
// another form, or one whose sizes, places or names do not hold, is refused for what it is.
TEST(FilmReader, RefusesAFilmInAnotherFormOrDamagedForWhatItIs) {
  const std::string film = ThreePictureFilm();
  const char* const other = "is not a film of 8-bit run-length pictures";
  const char* const damaged = "is damaged";
  const size_t format = Body(film, "strf");
  const size_t header = Body(film, "strh");
  const size_t index = Body(film, "idx1");
  const struct {
    const char* what;
    std::function<void(std::string*)> change;
    const char* why;
  } cases[] = {
      {"no bytes", [](std::string* f) { f->clear(); }, "is empty"},
      {"a picture file", [](std::string* f) { f->replace(0, 4, "BM6\1"); }, other},
      {"a RIFF file of sound", [](std::string* f) { f->replace(8, 4, "WAVE"); }, other},
      {"pictures of 24 bits, not coded", [&](std::string* f) { Set16(f, format + 14, 24), Set32(f, format + 16, 0); },
       other},
      {"8-bit pictures, not coded", [&](std::string* f) { Set32(f, format + 16, 0); }, other},
      {"4-bit run lengths", [&](std::string* f) { Set16(f, format + 14, 4), Set32(f, format + 16, 2); }, other},
      {"no stream of pictures", [&](std::string* f) { f->replace(header, 4, "auds"); }, other},
      {"a RIFF size past the file's end", [](std::string* f) { Set32(f, 4, ReadLe32(*f, 4) + 2); }, damaged},
      {"a chunk past its list", [&](std::string* f) { Set32(f, format - 4, 0xFFFF); }, damaged},
      {"a width of 0", [&](std::string* f) { Set32(f, format + 4, 0); }, damaged},
      {"a top-down picture", [&](std::string* f) { Set32(f, format + 8, static_cast<uint32_t>(-3)); }, damaged},
      {"a side above 16,384", [&](std::string* f) { Set32(f, format + 4, 16385); }, damaged},
      {"17 million pixels", [&](std::string* f) { Set32(f, format + 4, 4200), Set32(f, format + 8, 4200); }, damaged},
      {"257 colours", [&](std::string* f) { Set32(f, format + 32, 257); }, damaged},
      {"no picture length in either header",
       [&](std::string* f) { Set32(f, header + 24, 0), Set32(f, Body(*f, "avih"), 0); }, damaged},
      {"an index entry outside the pictures' list", [&](std::string* f) { Set32(f, index + 16 + 8, 0x7FFFFFF0); },
       damaged},
      {"an index entry at the list's type", [&](std::string* f) { Set32(f, index + 16 + 8, 0); }, damaged},
      {"an index entry whose chunk has another name", [&](std::string* f) { f->replace(index + 16, 4, "00db"); },
       damaged},
      {"an index entry larger than its list", [&](std::string* f) { Set32(f, index + 16 + 12, 0xFFFFFF); }, damaged},
      {"no pictures' list", [](std::string* f) { f->replace(f->find("movi"), 4, "junk"); }, damaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string changed = film;
    c.change(&changed);
    FilmFile taken;
    const char* why = nullptr;
    EXPECT_FALSE(taken.Take(Bytes(changed), &why));
    EXPECT_STREQ(why, c.why);
    EXPECT_EQ(taken.Pictures(), 0);
    EXPECT_EQ(taken.Width(), 0);
  }
}

// The forms of the same film the reader takes: an index counted from the file's start, no index,
// the pictures in the second stream; and a picture's length from either header.
TEST(FilmReader, TakesTheSameFilmInEveryFormItsWritersUse) {
  const std::string film = ThreePictureFilm();
  FilmFile plain;
  const char* why = nullptr;
  ASSERT_TRUE(plain.Take(Bytes(film), &why)) << why;
  ASSERT_EQ(plain.Pictures(), 3);
  EXPECT_EQ(plain.Palette()[2], 0x708090u);
  EXPECT_EQ(plain.Palette()[3], 0u);

  const size_t index = Body(film, "idx1");
  const size_t movie = film.find("movi");
  std::string fromStart = film;
  for (size_t entry = index; entry < fromStart.size(); entry += 16) {
    Set32(&fromStart, entry + 8, ReadLe32(fromStart, entry + 8) + static_cast<uint32_t>(movie));
  }
  std::string unindexed = film.substr(0, index - 8);
  Set32(&unindexed, 4, static_cast<uint32_t>(unindexed.size() - 8));
  // A stream of sound before the pictures, which are then stream 01.
  std::string second = film;
  const std::string sound = std::string("LIST\x44\0\0\0strlstrh\x38\0\0\0auds", 24) + std::string(52, '\0');
  second.insert(second.find("LIST", Body(second, "avih")), sound);
  Set32(&second, 4, ReadLe32(second, 4) + static_cast<uint32_t>(sound.size()));
  Set32(&second, second.find("hdrl") - 4,
        ReadLe32(second, second.find("hdrl") - 4) + static_cast<uint32_t>(sound.size()));
  for (size_t at = second.find("00dc"); at != std::string::npos; at = second.find("00dc", at))
    second.replace(at, 4, "01dc");
  for (const auto& [what, bytes] :
       {std::pair{"an index from the file's start", fromStart}, std::pair{"no index", unindexed},
        std::pair{"the pictures in the second stream", second}}) {
    SCOPED_TRACE(what);
    FilmFile taken;
    ASSERT_TRUE(taken.Take(Bytes(bytes), &why)) << why;
    EXPECT_EQ(taken.Pictures(), 3);
    EXPECT_EQ(Decoded(taken), Decoded(plain));
    EXPECT_EQ(taken.PictureTimeMs(2), 133);
  }

  const struct {
    const char* what;
    uint32_t scale, rate, microseconds;
    int64_t times[3];
  } lengths[] = {
      {"15 a second", 1, 15, 0, {0, 67, 133}},
      {"NTSC's 30000 / 1001", 1001, 30000, 0, {0, 33, 67}},
      {"the main header's 66,666 us", 0, 0, 66666, {0, 67, 133}},
      {"a picture of 2^32 - 1 seconds", 0xFFFFFFFF, 1, 0, {0, 4294967295000, 8589934590000}},
  };
  for (const auto& l : lengths) {
    SCOPED_TRACE(l.what);
    std::string timed = film;
    Set32(&timed, Body(timed, "strh") + 20, l.scale);
    Set32(&timed, Body(timed, "strh") + 24, l.rate);
    Set32(&timed, Body(timed, "avih"), l.microseconds);
    FilmFile taken;
    ASSERT_TRUE(taken.Take(Bytes(timed), &why)) << why;
    for (int n = 0; n < 3; ++n) EXPECT_EQ(taken.PictureTimeMs(n), l.times[n]) << n;
  }
}

class VideoWindowTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(dir_.Enter());
    video_ = CreateVideoWindow(&parent_);
  }
  void TearDown() override {
    SendVideoMessage(video_, MCI_CLOSE, 0, 0);
    EngineTest::TearDown();
  }
  LRESULT Send(uint32_t message, const char* name = nullptr) {
    return SendVideoMessage(video_, message, 0, reinterpret_cast<LPARAM>(name));
  }
  static uint16_t Shown(int x, int y) { return GetFrontBuffer()->pixels[static_cast<size_t>(y) * 800 + x]; }
  // The screen's pixels outside a film picture's place that are not black, and those inside it that
  // are not the colour of index(x, y).
  static int Wrong(int width, int height, const std::function<uint16_t(int x, int y)>& expected) {
    int wrong = 0;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) wrong += Shown(x, y) != (x < width && y < height ? expected(x, y) : 0);
    }
    return wrong;
  }

  support::TempFolder dir_{support::FilesOnly{}};
  PlatformWindow parent_{0};
  HWND video_ = nullptr;
};

// The video window shows the pack's film as the generator painted it: each picture from its time
// on (and the one before up to a millisecond before it), in the colours of its palette, at the top
// left of a black screen; the last stays.
TEST_F(VideoWindowTest, PlaysThePacksLogoFilmPictureForPictureOnTheClock) {
  const PaintedFilm& painted = PaintLogoFilm();
  ASSERT_GT(painted.pictures, 1);
  ASSERT_TRUE(dir_.Write("avi/orvelle.avi", PackFilm()));
  ASSERT_EQ(Send(MCIWNDM_OPEN, "avi\\orvelle.avi"), 0);
  const uint32_t start = timeGetTime();
  ASSERT_EQ(Send(MCI_PLAY), 0);
  const auto picture = [&](int n) {
    return [&, n](int x, int y) { return As565(painted.palette[painted.Picture(n)[y * painted.width + x]]); };
  };
  for (int n = 0; n < painted.pictures; ++n) {
    SCOPED_TRACE("picture " + std::to_string(n));
    if (n > 0) {
      PacingWait(static_cast<uint32_t>(start + TimeAt(n, painted.fps) - 1 - timeGetTime()));
      UpdateVideoWindow();
      EXPECT_EQ(VideoPicturesShown(), n);
      ASSERT_EQ(Wrong(painted.width, painted.height, picture(n - 1)), 0) << "a millisecond early";
      PacingWait(1);
      UpdateVideoWindow();
    }
    EXPECT_EQ(VideoPicturesShown(), n + 1);
    ASSERT_EQ(Wrong(painted.width, painted.height, picture(n)), 0);
  }
  PacingWait(60000);
  UpdateVideoWindow();
  EXPECT_EQ(VideoPicturesShown(), painted.pictures);
  EXPECT_EQ(Wrong(painted.width, painted.height, picture(painted.pictures - 1)), 0) << "the last picture stays";
}

// Key pictures start from a clear picture, the others build on the one before, a picture without
// a code repeats it; an update that finds several pictures due shows what showing each would have.
TEST_F(VideoWindowTest, KeyPicturesStartAfreshAndALateUpdateShowsWhatEachPictureWouldHave) {
  const std::vector<uint32_t> palette{0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  const std::vector<Rle8Code> codes{
      {std::string("\4\1\0\0\4\1\0\0\4\1\0\1", 12), true},  // all red
      {std::string("\1\2\0\1", 4), false},                  // the bottom left green on it
      {std::string("\1\3\0\1", 4), true},                   // the bottom left blue on a clear picture
      {std::string("\0\2\1\0\1\2\0\1", 8), false},          // one right, green
      {std::string(), true},                                // the same again
  };
  ASSERT_TRUE(dir_.Write("film.avi", Rle8AviBytes(4, 3, 10, palette, codes)));
  // What each picture shows, top row first.
  const std::vector<std::vector<std::string>> shows{{"1111", "1111", "1111"},
                                                    {"1111", "1111", "2111"},
                                                    {"0000", "0000", "3000"},
                                                    {"0000", "0000", "3200"},
                                                    {"0000", "0000", "3200"}};
  const auto showing = [&](int n) {
    return [&, n](int x, int y) { return As565(palette[static_cast<size_t>(shows[n][y][x] - '0')]); };
  };
  for (const int step : {100, 200, 500}) {  // every picture, every other one, all at once
    SCOPED_TRACE("updates every " + std::to_string(step) + " ms");
    ASSERT_EQ(Send(MCIWNDM_OPEN, "film.avi"), 0);
    ASSERT_EQ(Send(MCI_PLAY), 0);
    EXPECT_EQ(Wrong(4, 3, showing(0)), 0);
    for (int at = step; at <= 400; at += step) {
      PacingWait(static_cast<uint32_t>(step));
      UpdateVideoWindow();
      ASSERT_EQ(VideoPicturesShown(), at / 100 + 1);
      EXPECT_EQ(Wrong(4, 3, showing(at / 100)), 0) << "at " << at << " ms";
    }
    Send(MCI_CLOSE);
  }
}

// A stopped film stands at its picture, and plays on from there.
TEST_F(VideoWindowTest, AStoppedFilmPlaysOnFromWhereItStood) {
  ASSERT_TRUE(dir_.Write("film.avi", support::AviBytes(2, 2, 10, 3, [](int n, int, int) { return 0x10u << (8 * n); })));
  ASSERT_EQ(Send(MCIWNDM_OPEN, "film.avi"), 0);
  ASSERT_EQ(Send(MCI_PLAY), 0);
  PacingWait(150);
  UpdateVideoWindow();
  ASSERT_EQ(VideoPicturesShown(), 2);
  EXPECT_EQ(Send(MCI_STOP), 0);
  PacingWait(1000);
  UpdateVideoWindow();
  EXPECT_EQ(VideoPicturesShown(), 2);
  EXPECT_EQ(Shown(1, 1), As565(0x1000));
  EXPECT_EQ(Send(MCI_PLAY), 0);
  PacingWait(49);
  UpdateVideoWindow();
  EXPECT_EQ(VideoPicturesShown(), 2) << "the third picture is due 50 ms after the stop";
  PacingWait(1);
  UpdateVideoWindow();
  EXPECT_EQ(VideoPicturesShown(), 3);
  EXPECT_EQ(Shown(1, 1), As565(0x100000));
}

// A film that is there but cannot be played is named in one line, once; a missing one in none, as
// the logo film's scene expects of it. Either way the window is black until it is closed.
TEST_F(VideoWindowTest, AFilmRefusedIsNamedInOneLine) {
  std::string other = support::AviBytes(4, 3, 10, 1, [](int, int, int) { return 0xFF0000u; });
  const size_t format = Body(other, "strf");
  Set16(&other, format + 14, 24);  // pictures of 24 bits
  ASSERT_TRUE(dir_.Write("avi/other.avi", other));
  FillSurfaceRect(GetFrontBuffer(), 0, 0, 800, 600, As565(0xFFFFFF));
  for (int time = 0; time < 2; ++time) {
    testing::internal::CaptureStderr();
    EXPECT_NE(Send(MCIWNDM_OPEN, "avi\\other.avi"), 0);
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        time == 0 ? "the film avi\\other.avi cannot be played: it is not a film of 8-bit run-length pictures\n" : "");
    EXPECT_FALSE(VideoIsOpen());
    EXPECT_TRUE(VideoWindowShown());
    EXPECT_NE(Send(MCI_PLAY), 0);
    UpdateVideoWindow();
    EXPECT_EQ(Wrong(0, 0, nullptr), 0);
  }
  testing::internal::CaptureStderr();
  EXPECT_NE(Send(MCIWNDM_OPEN, "avi\\none.avi"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Send(MCI_CLOSE), 0);
  EXPECT_FALSE(VideoWindowShown());
}

}  // namespace
