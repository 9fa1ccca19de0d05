// The game's fifteen genres, one row each in the game's own numbering: what the pack calls each
// genre, the subject its tile shows, and its screenshot sheet with the kind of game the sheet
// shows. Every piece of the pack that depends on a genre comes from here:
//  - the names: text\sonstiges.txt line genre + 4 (the information panels, the charts, the
//    laboratory's genre items) and the first line of each genre's description in
//    text\konzeptentwicklung.txt, line 17 + 7 (genre - 1);
//  - the tile of every sheet that shows a genre (the concept editor's palette and slots, the
//    carried genre, the laboratory's grid, the person window): the `genre_icon` kind draws the
//    row's emblem;
//  - the fifteen screenshot sheets: the row's sheet, drawn with the row's kind of screenshot;
//  - the market survey's board, which prints the names.
//
// Header-only so that the data tests read the same rows.
#pragma once

#include <array>
#include <string_view>

namespace genres {

struct Genre {
  int number;                   // 1..15, as the game's records hold it
  std::string_view name;        // as every scene shows it; fits the narrowest place (152 px)
  std::string_view sheet;       // the screenshot sheet, spelled as the game loads it
  std::string_view emblem;      // the subject of its tile, a drawing of sprite_items.cpp
  std::string_view screenshot;  // the kind of game its screenshots show, of sprite_screenshots.cpp
};

inline constexpr int kGenreCount = 15;

inline constexpr std::array<Genre, kGenreCount> kGenres = {{
    {1, "Skill", "Grafik\\geschick.bmp", "target", "tilt_board"},
    {2, "Arcade", "Grafik\\arcade.bmp", "joystick", "space_shooter"},
    {3, "Puzzle", "Grafik\\denk.bmp", "jigsaw", "stone_matching"},
    {4, "Platformer", "Grafik\\jump.bmp", "jumper", "side_scroller"},
    {5, "Role-playing", "Grafik\\rpg.bmp", "sword", "party_map"},
    {6, "Adventure", "Grafik\\adventure.bmp", "compass", "room_with_verbs"},
    {7, "Strategy", "Grafik\\strategie.bmp", "knight", "hex_map"},
    {8, "Sports", "Grafik\\sport.bmp", "ball", "playing_field"},
    {9, "Fighting", "Grafik\\kampf.bmp", "glove", "arena"},
    {10, "Simulation", "Grafik\\simulation.bmp", "aeroplane", "cockpit"},
    {11, "Business", "Grafik\\wirtschaft.bmp", "rising_bars", "ledger"},
    {12, "Building", "Grafik\\aufbau.bmp", "crane", "settlement"},
    {13, "Real-time strategy", "Grafik\\echtzeit.bmp", "stopwatch_flag", "base_and_forces"},
    {14, "3D action", "Grafik\\3daction.bmp", "cube_sight", "corridor"},
    {15, "Interactive movie", "Grafik\\movie.bmp", "clapperboard", "film_scene"},
}};

// The row of genre 1..15.
constexpr const Genre& GenreRow(int number) { return kGenres[static_cast<size_t>(number - 1)]; }

// The game's text lines that carry the names.
constexpr int SharedNameLine(int number) { return number + 4; }              // text\sonstiges.txt
constexpr int DescriptionLine(int number) { return 17 + 7 * (number - 1); }  // text\konzeptentwicklung.txt

}  // namespace genres
